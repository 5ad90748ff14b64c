/*
 * Checks rich text parsing, lower-casing and line layout by giving in short strings and comparing
 * text, spans, line counts and sizes. The cases lean on input that is half right: unknown tags,
 * stray closing tags, broken UTF-8 and boxes slightly too narrow. Widths are measured with the
 * real fonts and boxes derived from them, so few tests depend on exact glyph sizes.
 */
#include <gtest/gtest.h>

#include "engine/base/Text.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

namespace zv {
namespace {

TEST(RichText, TagsGoAndAllElseStays) {
    // A null second entry means that the source must come back unchanged, as for tags with
    // unusable values. A stray closing tag, by contrast, disappears.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>bold</b> <color=#825200>brown</color>", "bold brown"},
        {"12<size=60%>.5</size><br><sprite=0><icon=settings>", "12.5\n"},
        {"a < b <i>and</i> b > c", "a < b and b > c"},
        {"<<b>x</b>>", "<x>"},
        {"<size=big><color=nope><sprite=999><sprite=-1><sprite=../x><wat><></>", nullptr},
        {"<noparse><b></noparse></b></size>end<", "<b>end<"},
        {"<noparse><b>never closed", "<b>never closed"},
    };
    for (const auto& [source, shown] : cases) EXPECT_EQ(StripRichText(source), shown ? shown : source);
}

TEST(RichText, NestedTagsRestoreTheOuterLook) {
    const auto spans = ParseRichText("a<size=50%><color=#f00>b<size=+4>c</size>d</color></size>e", {.size = 40});
    std::vector<std::pair<float, bool>> looks;
    for (const TextSpan& span : spans) looks.emplace_back(span.size, span.color.has_value());
    // 50% of 40 is 20, but +4 gives 44 and not 24: relative sizes count from the base size, not
    // from the enclosing tag. Each closing tag returns to the look outside it.
    EXPECT_EQ(looks, (decltype(looks){{40, false}, {20, true}, {44, true}, {20, true}, {40, false}}));
}

TEST(RichText, EscapedTextCannotBreakOut) {
    for (const std::string name : {"<size=900>Big", "</noparse><b>x", "<<noparse>>", "<sprite=0>"}) {
        EXPECT_EQ(StripRichText("<b>" + EscapeRichText(name) + "</b>"), name);
    }
}

TEST(Text, LowerCaseCoversEveryScriptAndLeavesTheRest) {
    const std::pair<const char*, const char*> cases[] = {
        {"Turbo KIT 2", "turbo kit 2"},
        {"[@AZ`{]", "[@az`{]"},
        {"ÉTÉ GRÖSSE Größe", "été grösse größe"},
        {"ГОНКА ЀЏ", "гонка ѐџ"},
        {"A\xE2", "a\uFFFD"},
    };
    for (const auto& [text, lower] : cases) EXPECT_EQ(ToLower(text), lower) << text;
}

TEST(TextLayout, EveryScriptHasGlyphsInEveryFont) {
    for (const FontFamily font : {FontFamily::Body, FontFamily::Display}) {
        const TextLayout layout("Größe été Гонка レース開始 <icon=settings>", {.font = font}, {});
        // Glyph 0 is a font's mark for a missing character.
        for (const Glyph& glyph : layout.Glyphs()) EXPECT_NE(glyph.id, 0u) << "at byte " << glyph.index;
    }
}

TEST(TextLayout, WrapsAtWordsAndBetweenJapaneseCharacters) {
    const TextStyle style{.size = 20, .wrap = true};
    const float width = TextLayout::Measure("launch control", style).x;
    EXPECT_EQ(TextLayout("launch control", style, {width, 100}).LineCount(), 1u);

    // One unit too narrow, so the line breaks at the space. Byte 7 is the "c" of "control", which
    // now starts the second line at x = 0.
    const TextLayout narrow("launch control", style, {width - 1, 100});
    EXPECT_EQ(narrow.LineCount(), 2u);
    EXPECT_EQ(narrow.CaretAt(7).x, 0);
    EXPECT_EQ(narrow.IndexAt(narrow.CaretAt(9).Center()), 9u);
    // Seven characters about 20 wide fit three to a line of 65, giving 3, 3 and 1, with no space
    // to break at.
    EXPECT_EQ(TextLayout("車両を選択する", style, {65, 100}).LineCount(), 3u);
}

TEST(TextLayout, ShrinksToFitAndThenCuts) {
    const TextStyle style{.size = 40, .overflow = TextOverflow::Shrink, .minSize = 20};
    const float width = TextLayout::Measure("Dealership", style).x;
    // At 0.75 the size drops to 30 and the text fits. At 0.3 it would need 12, so it stops at the
    // minimum of 20 and is cut.
    for (const auto& [share, cut] : {std::pair{0.75f, false}, {0.3f, true}}) {
        const TextLayout layout("Dealership", style, {width * share, 50});
        EXPECT_EQ(layout.IsTruncated(), cut);
        EXPECT_NEAR(layout.FontSize(), std::max(40 * share, 20.f), 0.5f);
        EXPECT_LE(layout.Size().x, width * share + 0.1f);
    }
}

}  // namespace
}  // namespace zv
