/*
 * Holds every language's table against the English one: the same keys, no empty text, no missing
 * glyph, and mostly words of its own. A headless host runs the localization helper meanwhile, and
 * the errors it gathers are checked last.
 */
#include <gmock/gmock.h>

#include "engine/io/resources.h"
#include "engine/text/text_layout.h"
#include "support/headless_host.h"
#include "ui/localization/language_table.h"
#include "ui/localization/localization_helper.h"

namespace {

// A table that cannot be loaded or parsed throws here and fails the test.
LanguageTable TableOf(std::string_view code) {
    return ParseLanguageTable(Resources::LoadText(code).value()).value();
}

TEST(Languages, EveryTableHasAllTheKeysInItsOwnWordsAndEveryGlyph) {
    HeadlessHost host;
    host.Launch([] { SceneObject::Create("Localization").Add<LocalizationHelper>(); });
    const LanguageTable english = TableOf("en-UK");
    ASSERT_EQ(LocalizationHelper::languages().size(), 12u);

    for (const LocalizationCode& language : LocalizationHelper::languages()) {
        SCOPED_TRACE(language.code);
        LocalizationHelper::SetLocalized(std::string(language.code));
        const LanguageTable table = TableOf(language.code);
        // Equal sizes, together with every English key being found below, mean that the two key
        // sets are identical.
        EXPECT_EQ(table.size(), english.size());

        std::size_t borrowed = 0;
        for (const auto& [key, englishText] : english) {
            const auto entry = table.find(key);
            // Must be an ASSERT, since the lines below dereference the entry.
            ASSERT_NE(entry, table.end()) << key;
            EXPECT_NE(entry->second, "") << key;
            EXPECT_EQ(TextLayout(entry->second, {}).MissingGlyphs(), 0) << key;
            borrowed += entry->second == englishText ? 1 : 0;
        }
        // "OK" and "Normal" are the same in several languages.
        EXPECT_TRUE(language.code == "en-UK" || borrowed < english.size() / 10) << borrowed;
    }
    EXPECT_THAT(host.errors, testing::IsEmpty());
}

}  // namespace
