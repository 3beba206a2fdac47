#include "programtexts.h"

#include "catalog/catalog.h"

namespace programTexts {

using catalog::tr;

// The help viewer puts its values in where "%1" and "%2" stand (QString::arg, the lowest
// number first): the catalog's places %1$s and %2$s become those, in the translation's order.
ui::HelpViewerTexts helpViewer() {
    return {
        .title = tr("Zahlenreigen \u2013 Hilfe"),

        .back = tr("&Zur\u00FCck"),
        .forward = tr("&Vor"),
        .contents = tr("&Inhalt"),
        // The name of the viewer's line of messages, for a screen reader.
        .statusName = tr("Meldung"),
        .searchLabel = tr("&Suchen:"),
        .searchName = tr("Suchen"),
        // Stands in the empty search box.
        .searchPlaceholder = tr("ein Wort aus dem Text"),
        .topicListLabel = tr("&Themen:"),
        .topicListName = tr("Themen"),
        .helpTextName = tr("Hilfetext"),
        // What a screen reader says of a link in the manual's text.
        .linkSpoken = tr("Verweis"),
        // %1$s the level of a heading of the help text, 1 for a topic's title.
        .headingLevel = tr("\u00DCberschrift Ebene %1$s", {"%1"}),
        // Said when H or Shift+H finds no heading further on or further back.
        .noMoreHeadings = tr("Keine weitere \u00DCberschrift."),

        // A long topic is shown a part at a time.
        .partBefore = tr("Teil &davor"),
        .partAfter = tr("&Weiter"),
        // %1$s the part shown, %2$s the number of parts.
        .partOfParts = tr("Teil %1$s von %2$s", {"%1", "%2"}),

        .contentsHeading = tr("Inhaltsverzeichnis"),
        // %1$s the number of topics, %2$s how many the contents page links.
        .contentsFirstOnly =
            tr("Alle %1$s Themen stehen links in der Liste, hier die ersten %2$s:", {"%1", "%2"}),

        // %1$s the path of the help file.
        .fileMissing = tr("Die Hilfedatei wurde nicht gefunden:\n%1$s\n\n"
                          "Sie geh\u00F6rt in den Ordner des Programms.",
                          {"%1"}),
        // %1$s the path of the help file.
        .fileUnreadable = tr("Die Hilfedatei l\u00E4sst sich nicht lesen:\n%1$s", {"%1"}),
        // %1$s the path of the file.
        .fileTooLarge = tr("Die Datei ist zu gro\u00DF f\u00FCr eine Hilfedatei:\n%1$s", {"%1"}),
        // %1$s the path of the help file.
        .fileWithoutTopics = tr("Die Hilfedatei enth\u00E4lt kein einziges Thema:\n%1$s", {"%1"}),

        // %1$s the context number the program asked for.
        .noTopicForContext = tr("Zur Nummer %1$s gibt es in der Hilfedatei kein Thema. "
                                "Hier sind alle Themen:",
                                {"%1"}),
        // %1$s the heading the program asked for.
        .noTopicForKey = tr("Eine Überschrift „%1$s“ gibt es in der Hilfedatei "
                            "nicht. Hier sind alle Themen:",
                            {"%1"}),
        // %1$s the number of the help command.
        .unknownCommand =
            tr("Diesen Hilfebefehl (%1$s) kennt die Hilfe nicht. Hier sind alle Themen:", {"%1"}),

        .linkLeadsOut = tr("Dieser Verweis f\u00FChrt aus dem Handbuch hinaus und wird nicht "
                           "ge\u00F6ffnet."),
        // %1$s the number or place of the topic a link names.
        .noSuchTopic = tr("Das Handbuch hat kein Thema %1$s.", {"%1"}),
        // %1$s the heading a link names.
        .noSuchNamedTopic = tr("Das Handbuch hat kein Thema \u201E%1$s\u201C.", {"%1"}),

        // What the search found; %1$s the word searched for.
        .foundNone = tr("Kein Thema enth\u00E4lt \u201E%1$s\u201C.", {"%1"}),
        // %1$s the word searched for.
        .foundOne = tr("1 Thema enth\u00E4lt \u201E%1$s\u201C.", {"%1"}),
        // %1$s the number of topics (more than one), %2$s the word searched for.
        .foundMany = tr("%1$s Themen enthalten \u201E%2$s\u201C.", {"%1", "%2"}),
    };
}

ui::InputBoxTexts inputBox() {
    // The count prompt's buttons.
    return {tr("OK"), tr("Abbrechen")};
}

ui::QtPlatformTexts qtPlatform() {
    return {helpViewer(), inputBox()};
}

ui::SettingsPlace settingsPlace() {
    // In the user's configuration, as zahlenreigen/zahlenreigen.conf.
    return {kProgramName, kProgramName};
}

} // namespace programTexts
