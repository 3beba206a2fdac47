#pragma once

#include <string>

namespace ui {

// What the help viewer shows and says, in the program's own language, handed in by the program:
// the viewer keeps no word of its own. UTF-8; "%1" and "%2" stand for what is filled in, "&"
// marks a button's or a label's Alt letter.
struct HelpViewerTexts {
    // The window's title; a topic's title or the contents' follows it after a colon.
    std::string title;

    // The buttons, and the names a screen reader gives the parts of the window.
    std::string back;
    std::string forward;
    std::string contents;
    std::string statusName;
    std::string searchLabel;
    std::string searchName;
    std::string searchPlaceholder;
    std::string topicListLabel;
    std::string topicListName;
    std::string helpTextName;
    // Said after a link's text when Tab selects the link.
    std::string linkSpoken;
    // A heading of the text says its level so ("%1"); H and Shift+H found none further.
    std::string headingLevel;
    std::string noMoreHeadings;

    // A long topic shown a part at a time: the buttons to the part before and after, and the
    // line that says which part is shown (%1 of %2).
    std::string partBefore;
    std::string partAfter;
    std::string partOfParts;

    // The contents page: its heading, and the line above its links when they are not all (%1
    // topics in all, %2 linked).
    std::string contentsHeading;
    std::string contentsFirstOnly;

    // Why a help file cannot be shown (%1: its path).
    std::string fileMissing;
    std::string fileUnreadable;
    std::string fileTooLarge;
    std::string fileWithoutTopics;

    // A help call the manual cannot answer, above the contents: no topic of the context number
    // (%1), no heading of the words asked for (%1), a command the viewer does not know (%1).
    std::string noTopicForContext;
    std::string noTopicForKey;
    std::string unknownCommand;

    // A link that leads out of the manual, and one to a topic the manual does not have, named
    // by its number or place (%1) or by its name (%1).
    std::string linkLeadsOut;
    std::string noSuchTopic;
    std::string noSuchNamedTopic;

    // What the search found for the word (%1; foundMany: %1 the count, %2 the word).
    std::string foundNone;
    std::string foundOne;
    std::string foundMany;
};

} // namespace ui
