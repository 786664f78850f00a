/*
 * Fetches localized texts by key and dresses strings with quotation marks, size tags or a unit,
 * keeping no state of its own.
 */
#include "flow/texts.h"

#include "base/number_format.h"
#include "base/text.h"
#include "data/time_utils.h"
#include "ui/localization/localization_helper.h"

std::string Localized(std::string_view key) {
    return LocalizationHelper::Key(key);
}

std::string LowerCaseText(std::string_view key) {
    return ToLower(Localized(key));
}

std::string ProcessingText() {
    // The two texts are joined without a space, so a gap between them has to come from the texts.
    return Localized("Processing") + Localized("pleaseWait");
}

std::string Quoted(const std::string& name) {
    return "“" + Trim(name) + "”";
}

std::string InSize(int size, const std::string& text) {
    return "<size=" + ToText(size) + ">" + text + "</size>";
}

std::string SecondsSinceLaunch() {
    return FormatNumber(TimeUtils::TimeSpan().TotalSeconds(), "0.00") + "s";
}
