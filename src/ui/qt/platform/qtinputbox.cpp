/*
 * Asks for a line of text in one modal dialog used again for each question: ask() sets the texts,
 * waits in exec() and returns what was typed. An accepted empty answer comes back as an empty
 * string, a cancelled one as nullopt.
 */
#include "ui/qt/platform/qtinputbox.h"

#include "ui/qt/qttext.h"

namespace ui {

QtInputBox::QtInputBox(const InputBoxTexts& texts) : askedIn_(font()) {
    setWindowModality(Qt::ApplicationModal);
    setInputMode(QInputDialog::TextInput);
    setOkButtonText(toQString(texts.ok));
    setCancelButtonText(toQString(texts.cancel));
}

std::optional<std::string> QtInputBox::ask(const std::string& prompt, const std::string& title,
                                           const std::string& defaultAnswer) {
    setWindowTitle(toQString(title));
    setLabelText(withLineBreaks(prompt));
    setTextValue(toQString(defaultAnswer));
    if (font() != askedIn_) {
        askedIn_ = font();
        adjustSize();
    }
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return toStdString(textValue());
}

void QtInputBox::done(int result) {
    // exec() returns the result stored here, and ask() gives the text back only for Accepted.
    setResult(result);
    // Hiding ends the wait in exec().
    hide();
    emit finished(result);
    if (result == QDialog::Accepted)
        emit accepted();
    else if (result == QDialog::Rejected)
        emit rejected();
}

} // namespace ui
