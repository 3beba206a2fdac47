#include "programtexts.h"

namespace programTexts {

ui::HelpViewerTexts helpViewer() {
    return {
        .title = "Zahlenreigen \u2013 Hilfe",

        .back = "&Zur\u00FCck",
        .forward = "&Vor",
        .contents = "&Inhalt",
        .statusName = "Meldung",
        .searchLabel = "&Suchen:",
        .searchName = "Suchen",
        .searchPlaceholder = "ein Wort aus dem Text",
        .topicListLabel = "&Themen:",
        .topicListName = "Themen",
        .helpTextName = "Hilfetext",
        .linkSpoken = "Verweis",

        .partBefore = "Teil &davor",
        .partAfter = "&Weiter",
        .partOfParts = "Teil %1 von %2",

        .contentsHeading = "Inhaltsverzeichnis",
        .contentsFirstOnly = "Alle %1 Themen stehen links in der Liste, hier die ersten %2:",

        .fileMissing = "Die Hilfedatei wurde nicht gefunden:\n%1\n\n"
                       "Sie geh\u00F6rt in den Ordner des Programms.",
        .fileUnreadable = "Die Hilfedatei l\u00E4sst sich nicht lesen:\n%1",
        .fileTooLarge = "Die Datei ist zu gro\u00DF f\u00FCr eine Hilfedatei:\n%1",
        .fileWithoutTopics = "Die Hilfedatei enth\u00E4lt kein einziges Thema:\n%1",

        .noTopicForContext = "Zur Nummer %1 gibt es in der Hilfedatei kein Thema. "
                             "Hier sind alle Themen:",
        .unknownCommand = "Diesen Hilfebefehl (%1) kennt die Hilfe nicht. Hier sind alle Themen:",

        .linkLeadsOut = "Dieser Verweis f\u00FChrt aus dem Handbuch hinaus und wird nicht "
                        "ge\u00F6ffnet.",
        .noSuchTopic = "Das Handbuch hat kein Thema %1.",
        .noSuchNamedTopic = "Das Handbuch hat kein Thema \u201E%1\u201C.",

        .foundNone = "Kein Thema enth\u00E4lt \u201E%1\u201C.",
        .foundOne = "1 Thema enth\u00E4lt \u201E%1\u201C.",
        .foundMany = "%1 Themen enthalten \u201E%2\u201C.",
    };
}

ui::InputBoxTexts inputBox() {
    return {"OK", "Abbrechen"};
}

ui::QtPlatformTexts qtPlatform() {
    return {helpViewer(), inputBox()};
}

ui::SettingsPlace settingsPlace() {
    // In the user's configuration, as zahlenreigen/zahlenreigen.conf.
    return {kProgramName, kProgramName};
}

} // namespace programTexts
