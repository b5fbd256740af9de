/*
 * Checks how the installed font families become the list of faces offered for a sign.
 * BuildFontList drops repeats and names the record cannot hold, and picks the default face; the
 * list is then read by number through GetFont, which answers "END" past the last face, or as a
 * whole through Faces.
 */
#include "model/font_list.h"

#include <gtest/gtest.h>

namespace placardo {
namespace {

using Faces = std::vector<std::string_view>;

TEST(FontList, DistinctFacesInOrderThenEnd) {
    // numFonts counts the families given, repeats included, so it is 4 here for three faces and is
    // no bound for the faces.
    const FontList list = BuildFontList({"DejaVu Sans", "Liberation Sans", "DejaVu Sans", "Z"});
    EXPECT_EQ(list.numFonts, 4);
    EXPECT_EQ(list.Faces(), (Faces{"DejaVu Sans", "Liberation Sans", "Z"}));
    EXPECT_EQ(list.GetFont(3), "END");
    EXPECT_EQ(list.GetFont(40), "END");
    EXPECT_EQ(list.curFont, "Arial") << "Arial is the default whether or not it is installed";
}

// The match is case-sensitive and does not depend on the position in the list.
TEST(FontList, HelveticaWinsWhenInstalled) {
    EXPECT_EQ(BuildFontList({"Arial", "Helvetica", "Times"}).curFont, "Helvetica");
    EXPECT_EQ(BuildFontList({"helvetica"}).curFont, "Arial");
}

// The end marker is an ordinary name in the list, so "B" is lost behind it.
TEST(FontList, AFamilyNamedEndEndsTheList) {
    const FontList list = BuildFontList({"A", "END", "B"});
    EXPECT_EQ(list.Faces(), (Faces{"A"}));
}

// A cut or re-encoded name would name another face, or none, in the record.
TEST(FontList, OnlyFacesTheRecordCanNameExactlyAreOffered) {
    const std::string parthian = "Noto Sans Inscriptional Parthian";  // 32 characters
    const std::string pahlavi = "Noto Sans Inscriptional Pahlavi";
    const FontList list = BuildFontList({std::string(40, 'x'), std::string(35, 'x'), parthian,
                                         pahlavi, std::string(79, 'y'), std::string(80, 'z'),
                                         "Caf\xC3\xA9 Sans", "\xE6\x96\x87 Song"});
    // The views point into temporary strings that live only to the end of this statement, so the
    // expected list cannot be moved into a variable of its own. A name of 79 characters is kept
    // and one of 80 dropped.
    EXPECT_EQ(list.Faces(), (Faces{std::string(40, 'x'), std::string(35, 'x'), parthian, pahlavi,
                                   std::string(79, 'y'), "Caf\xC3\xA9 Sans"}));
    EXPECT_EQ(list.numFonts, 8) << "every family is counted";
}

TEST(FontList, NoFamilies) {
    const FontList list = BuildFontList({});
    EXPECT_EQ(list.numFonts, 0);
    EXPECT_TRUE(list.Faces().empty());
    EXPECT_EQ(list.GetFont(0), "END");
}

}  // namespace
}  // namespace placardo
