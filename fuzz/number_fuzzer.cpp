// Feeds the number test, the conversion, Sortierschluessel and the count prompt with any
// bytes. Input: one byte that picks the decimal separator, then up to two texts parted by a
// NUL byte. Every finding becomes a case of the ordinary tests.
#include "module/modzahlenreigen.h"
#include "sortwindow/frmzahlenreigen.h"
#include "ui/events.h"
#include "ui/number.h"
#include "ui/scripted/scriptedplatform.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Aborts on a broken rule, which the fuzzer reports as a crash and keeps the input for. The text
// is printed only up to its first NUL byte.
void require(bool holds, const char* what, const std::string& text) {
    if (holds)
        return;
    std::fprintf(stderr, "broken: %s, for the text \"%s\"\n", what, text.c_str());
    std::abort();
}

// The last separator takes two bytes in UTF-8, so separators are passed as strings, not as single
// characters.
constexpr std::array<const char*, 3> kSeparators{".", ",", "\u066B"};

// The key of a numeric text: an optional minus, then the magnitude in at least ten digits.
void checkKey(const std::string& text, std::int32_t value) {
    // The value 42 needs the key "0000000042" or one with more zeros in front, and -42 the same
    // after a minus. A text such as "-0" has the value 0, so its key must have no minus.
    const std::string key = modZahlenreigen::Sortierschluessel(text);
    const bool negative = !key.empty() && key.front() == '-';
    const std::string digits = negative ? key.substr(1) : key;
    require(negative == (value < 0), "the key's sign is the value's", text);
    require(digits.size() >= 10 && std::all_of(digits.begin(), digits.end(),
                                               [](char c) { return c >= '0' && c <= '9'; }),
            "the key has ten digits or more", text);
    // Compared as long long, since the magnitude of the smallest 32-bit value, 2147483648, does
    // not fit into 32 bits.
    const long long magnitude = std::stoll(digits);
    require(magnitude == (value < 0 ? -static_cast<long long>(value) : value),
            "the key holds the value", text);
}

// Holds the number test, both conversions and the key against one another for one text. Gives the
// whole number for the later checks, or nothing where the text is no number.
std::optional<std::int32_t> checkText(const std::string& text, const std::string& separator) {
    const auto value = ui::numericValue(text, separator);
    require(ui::isNumeric(text, separator) == value.has_value(), "test and value agree", text);
    // A numeric text has to give a whole number even when its value lies outside the 32-bit range;
    // only a text that is no number may give none.
    const auto whole = ui::numericInt32(text, separator);
    require(whole.has_value() == value.has_value(), "test and conversion agree", text);
    if (!whole) {
        require(modZahlenreigen::Sortierschluessel(text) == text, "a text is its own key", text);
        return std::nullopt;
    }
    require(text.find_first_of("0123456789") != std::string::npos, "a number has a digit", text);
    require(*whole == ui::toInt32(*value), "the conversion rounds the value", text);
    checkKey(text, *whole);
    return whole;
}

// The count that the prompt's answer gives: the number clamped to 6..12; a cancelled prompt
// gives 6, an answer that is no number keeps the count before.
std::int32_t expectedCount(const std::string& answer, std::optional<std::int32_t> value,
                           std::int32_t before) {
    if (answer.empty())
        return 6;
    // An answer of 3 gives 6 and one of 15 gives 12. A text that is no number keeps a count of 9
    // at 9; at the first prompt the count before is 0, which the clamp lifts to 6.
    return std::clamp(value.value_or(before), 6, 12);
}

// Checks both prompts on one form: the one on showing it and the one behind cmdNeu. Each answer
// has to be laid ready before the event that asks for it.
void checkCountPrompt(ui::ScriptedPlatform& platform, const std::string& first,
                      std::optional<std::int32_t> firstValue, const std::string& second,
                      std::optional<std::int32_t> secondValue) {
    platform.answerInputBox(first);
    frmZahlenreigen form;
    ui::deliverLearnerEvent([&] { form.show(); });
    const std::int32_t afterFirst = expectedCount(first, firstValue, 0);
    require(form.einstellungen.Anzahl == afterFirst, "the first answer gives the count", first);
    require(form.lblEl.count() == afterFirst, "the row has as many cells", first);

    platform.answerInputBox(second);
    ui::deliverLearnerEvent([&] { form.cmdNeu.learnerClick(); });
    // The count from the first answer is the one before the second, so a second text that is no
    // number must leave the row as long as it was.
    const std::int32_t afterSecond = expectedCount(second, secondValue, afterFirst);
    require(form.einstellungen.Anzahl == afterSecond, "a new answer gives the count", second);
    require(form.lblEl.count() == afterSecond, "the new row has as many cells", second);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    // The remainder lets each byte value pick a separator: 0 gives the point, 1 the comma, 3 the
    // point again.
    const std::string separator = kSeparators[data[0] % kSeparators.size()];
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    // Only the first NUL byte parts the texts; later ones stay in the second. The bytes 1, '7', 0,
    // '9' give the comma, "7" and "9".
    const std::size_t parting = rest.find('\0');
    const std::string first = rest.substr(0, parting);
    // Without a NUL byte the second text is empty, which the count prompt takes as cancelled.
    const std::string second = parting == std::string::npos ? "" : rest.substr(parting + 1);

    ui::ScriptedPlatform platform;
    // Set before the checks, since Sortierschluessel is given the text alone and no separator.
    platform.setDecimalSeparator(separator);
    const auto firstValue = checkText(first, separator);
    const auto secondValue = checkText(second, separator);
    // Keys compare as texts, which the leading zeros make right for 9 and 10. Negative numbers are
    // left out: "-0000000005" sorts before "-0000000007", though -5 is the larger.
    if (firstValue && secondValue && *firstValue >= 0 && *secondValue >= 0)
        require((modZahlenreigen::Sortierschluessel(first) <
                 modZahlenreigen::Sortierschluessel(second)) == (*firstValue < *secondValue),
                "keys of numbers compare by value", first + "|" + second);
    checkCountPrompt(platform, first, firstValue, second, secondValue);
    return 0;
}
