// The symbol dialog through Add Symbol and Edit All: categories that cannot be chosen, the
// symbol list of a category, the live preview, what OK stores and what it refuses; Add Logo's
// dialog, which shows a picture as the logo it makes before anything is added.

#include <gmock/gmock.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <map>
#include <set>

#include "editor/draw_area.h"
#include "model/catalogue.h"
#include "model/text_codec.h"
#include "platform/qt_color.h"
#include "resources/command_ids.h"
#include "symbols/raster_logo.h"
#include "tests/editor/element_fixture.h"

namespace placardo::test {
namespace {

using namespace dlg;
using ::testing::StartsWith;

// Positions in the category list, which are also the values stored in symbolCategory.
constexpr int kMedical = 1;
constexpr int kEcSymbols = 5;
constexpr int kLogo = 6;
// An index within category 0, not a category.
constexpr int kMen = 10;

// Also the base of LogoDialogTest, which runs the same dialog with a logo library of its own.
class SymbolDialogTest : public ElementDialogTest {
protected:
    // Bounds of the pixels in the preview square that are not its background, in dialog
    // pixels of the template.
    static QRect Drawn(DialogDriver& d, QColor background) {
        QWidget* area = d.dialog().Item(kSymbolPreview);
        const QImage image = area->grab().toImage();
        // The grabbed image starts at 0,0, so the square's own position is added to give results
        // in dialog coordinates, which the preview test compares with fixed limits.
        const DeviceRect square = d.dialog().ItemRect(kSymbolPreview);
        // Starts as a null rectangle; uniting it with one-pixel rectangles grows it to the
        // bounding box. It stays null if the whole square is background.
        QRect drawn;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != background)
                    drawn |= QRect(x + square.left, y + square.top, 1, 1);
        return drawn;
    }
};

TEST_F(SymbolDialogTest, ACategorySwitchListsItsSymbolsAndStoresItsFirst) {
    dialogs.Then("SymbolDialog", [](DialogDriver& d) {
        EXPECT_EQ(d.Text(kSymbolType), "General");
        EXPECT_EQ(d.Count(kSymbolType), kNumCategories);
        EXPECT_EQ(d.Count(kSymbolList), NumSymbol[0] - 4) << "less the numbers reaching EC Symbols";
        EXPECT_EQ(d.Focused(), kSymbolOk);
        EXPECT_FALSE(d.Enabled(kSymbolAddLogo)) << "only with the logos";
        d.Choose(kSymbolType, kMedical);
        ASSERT_EQ(d.Count(kSymbolList), 8);
        EXPECT_EQ(d.ItemText(kSymbolList, 2), "First Aid");
        d.Choose(kSymbolType, kLogo);
        EXPECT_EQ(d.Selection(kSymbolType), kLogo) << "chosen, to add a logo to";
        EXPECT_EQ(d.Count(kSymbolList), 0) << "this machine has no logos yet";
        EXPECT_TRUE(d.Enabled(kSymbolAddLogo));
        EXPECT_FALSE(d.Enabled(kSymbolOk)) << "no logo to put on the sign";
        d.Choose(kSymbolList, 3);
        d.Choose(kSymbolType, kEcSymbols);
        EXPECT_TRUE(d.Enabled(kSymbolOk));
        ASSERT_EQ(d.Count(kSymbolList), 4);
        EXPECT_EQ(d.ItemText(kSymbolList, 0), "Alarm");
        EXPECT_EQ(d.ItemText(kSymbolList, 1), "Board Room");
        EXPECT_EQ(d.ItemText(kSymbolList, 2), "Escape Left");
        EXPECT_EQ(d.ItemText(kSymbolList, 3), "Escape Right");
        EXPECT_EQ(d.Selection(kSymbolList), 0);
        EXPECT_FALSE(d.Enabled(kSymbolAddLogo));
        d.Click(kSymbolOk);
    });
    Send(cmd::kAddSymbol);
    ASSERT_EQ(sign().numSymbols, 1);
    EXPECT_EQ(sign().symbolCategory[0], kEcSymbols);
    EXPECT_EQ(sign().symbolIndex[0], 0);
    EXPECT_EQ(ctx().symbols.catalogue.symbolBase, kEcSymbols) << "stays set after the dialog";
}

// The list is by name, while a sign keeps each symbol's own number: Men (10) is shown after the
// toilets and arrows added since, and the first line, added last, is stored as its number.
TEST_F(SymbolDialogTest, TheListIsByNameAndASignStoresTheSymbolsNumber) {
    Only(0, 1, 0);
    sign().symbolCategory[0] = 0;
    sign().symbolIndex[0] = kMen;
    dialogs.Then("SymbolDialog", [](DialogDriver& d) {
        const int shown = d.Selection(kSymbolList);
        EXPECT_EQ(d.ItemText(kSymbolList, shown), "Men    RS-140");
        EXPECT_GT(shown, kMen);
        for (int i = 1; i < d.Count(kSymbolList); ++i)
            EXPECT_LT(d.ItemText(kSymbolList, i - 1), d.ItemText(kSymbolList, i));
        EXPECT_EQ(d.ItemText(kSymbolList, 0), "Accessible Toilet");
        d.Choose(kSymbolList, 0);
        d.Click(kSymbolOk);
    });
    Send(507);
    EXPECT_EQ(sign().symbolIndex[0], 22);
}

TEST_F(SymbolDialogTest, CategoryListWritesEveryCategoryInWindowText) {
    dialogs.Then("SymbolDialog", [](DialogDriver& d) {
        auto* list = static_cast<QComboBox*>(d.dialog().Item(kSymbolType));
        // The popup has to be shown before its view is grabbed, so that the rows are laid out and
        // painted.
        list->showPopup();
        QAbstractItemView* view = list->view();
        const QImage image = view->viewport()->grab().toImage();
        // The darkest pixel of the item's row: grey text blends only with the lighter window,
        // while the anti-aliased edges of black text pass through the grey on their way.
        const auto darkest = [&](int index) {
            // visualRect is in viewport coordinates, which is why the viewport was grabbed and not
            // the whole view.
            const QRect r = view->visualRect(view->model()->index(index, 0));
            int least = 255;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    least = std::min(least, qGray(image.pixel(x, y)));
            return least;
        };
        // The limit is the system's own grey text colour reduced to one brightness value. A row
        // counts as black text if at least one of its pixels is darker than that.
        const int grey = qGray(QtColor(GetSysColor(SysColor::GrayText)).rgb());
        for (int c = 1; c < kNumCategories; ++c)  // General, selected, is in highlight text
            EXPECT_LT(darkest(c), grey) << symbolType[c] << " is not greyed";
        list->hidePopup();
        d.Click(kSymbolCancel);
    });
    Send(cmd::kAddSymbol);
}

// The logo library lives in the program's directory, here the test's own.
class LogoDialogTest : public SymbolDialogTest {
protected:
    void SetUp() override {
        previous_ = qgetenv("PLACARDO_HOME");
        qputenv("PLACARDO_HOME", dir.filePath("home").toLocal8Bit());
        SymbolDialogTest::SetUp();
    }
    void TearDown() override {
        editor.reset();
        SetLogoLibrary({});
        if (previous_.isNull())
            qunsetenv("PLACARDO_HOME");
        else
            qputenv("PLACARDO_HOME", previous_);
    }
    // The number of pixels of the draw area in that colour.
    int Pixels(QColor colour) {
        const QImage image = ctx().windows.hWndDrawArea->grab().toImage();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
        return n;
    }
    QString Write(const char* name, const QByteArray& bytes) {
        QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // Add Logo in the LOGO category, the picture at path chosen in the file dialog; then the
    // script of Add Logo's own dialog, then the symbol dialog's.
    void RunAddLogo(const QString& path, ScriptedDialogs::Script preview,
                    const ScriptedDialogs::Script& after) {
        dialogs.Then("SymbolDialog", [after](DialogDriver& d) {
            d.Choose(kSymbolType, kLogo);
            d.Click(kSymbolAddLogo);
            after(d);
        });
        dialogs.Then("#38", [path](DialogDriver& d) {
            d.Type(kFileName, path.toStdString());
            d.Click(kFileOk);
        });
        if (preview) dialogs.Then("AddLogoDialog", std::move(preview));
        Send(cmd::kAddSymbol);
    }
    // What the library's folder holds, hidden files too.
    QStringList LibraryFiles() const {
        return QDir(dir.filePath("home/logos"))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    QByteArray previous_;
};

// How many pixels of each colour the logo's picture shows, its frame left out.
std::map<QRgb, int> Colours(DialogDriver& d) {
    const QImage image = d.dialog().Item(kLogoPicture)->grab().toImage();
    std::map<QRgb, int> colours;
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x) ++colours[image.pixel(x, y) | 0xff000000u];
    return colours;
}

// The colours at least `least` pixels show: the blends along an edge are no colours of the
// logo's.
std::set<QRgb> Shown(DialogDriver& d, int least = 1000) {
    std::set<QRgb> shown;
    for (const auto& [colour, n] : Colours(d))
        if (n >= least) shown.insert(colour);
    return shown;
}

constexpr QRgb kRed = 0xffd02020, kBlue = 0xff1a4fa0, kGreen = 0xff20a040;

// Three flat colours side by side on a transparent ground, the logo three times as wide as
// high.
QByteArray ThreeColourPng() {
    QImage picture(90, 30, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.fillRect(QRect(0, 0, 45, 30), QColor(kRed));
    painter.fillRect(QRect(45, 0, 27, 30), QColor(kBlue));
    painter.fillRect(QRect(72, 0, 18, 30), QColor(kGreen));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

TEST_F(LogoDialogTest, AddLogoMakesAnSvgPictureTheNextLogoThatOkPutsOnTheSign) {
    const QString svg =
        Write("acme.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
                          R"(<rect width="40" height="20" fill="#1a4fa0"/></svg>)");
    RunAddLogo(
        svg,
        [](DialogDriver& d) {
            EXPECT_EQ(d.Text(kLogoAbout), "It prints as the picture looks.");
            EXPECT_FALSE(d.Enabled(kLogoColours)) << "an SVG picture keeps its colours";
            d.Click(kLogoOk);
        },
        [](DialogDriver& d) {
            ASSERT_EQ(d.Count(kSymbolList), 1);
            EXPECT_TRUE(d.Enabled(kSymbolOk));
            EXPECT_EQ(d.ItemText(kSymbolList, 0), "acme");
            EXPECT_EQ(d.Selection(kSymbolList), 0);
            d.Click(kSymbolOk);
        });
    ASSERT_EQ(sign().numSymbols, 1);
    EXPECT_EQ(sign().symbolCategory[0], kLogo);
    EXPECT_EQ(sign().symbolIndex[0], 0);
    EXPECT_FLOAT_EQ(SymbolWidthFactor(kLogo, 0), 2.0f);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("home/logos/logo-0.sym")));
    Settle();
    EXPECT_GT(Pixels(QColor(0x1a, 0x4f, 0xa0)), 100) << "the logo in its own colour";
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(dialogs.unexpected.empty());
}

// A bitmap is traced and shown before anything is written: fitted into the picture in its own
// colours, with how faithful the trace is. A name the library refuses keeps the dialog open.
TEST_F(LogoDialogTest, AddLogoShowsABitmapTracedAndAddsItUnderTheNameGiven) {
    const QString png = Write("acme.png", ThreeColourPng());
    RunAddLogo(
        png,
        [&](DialogDriver& d) {
            EXPECT_TRUE(LibraryFiles().empty()) << "nothing written before OK";
            EXPECT_EQ(d.Text(kLogoName), "acme");
            EXPECT_EQ(d.Text(kLogoColours), "8");
            EXPECT_EQ(d.Text(kLogoAbout),
                      "Traced in 3 colours, matching 100 % of its pixels. It prints as the "
                      "picture looks.");
            const std::set<QRgb> shown = Shown(d);
            EXPECT_TRUE(shown.contains(kRed) && shown.contains(kBlue) && shown.contains(kGreen));
            // 90 x 30 fitted into 272 x 128 pixels: as wide as that, a third as high.
            QRect drawn;
            const QImage image = d.dialog().Item(kLogoPicture)->grab().toImage();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if ((image.pixel(x, y) | 0xff000000u) == kRed ||
                        (image.pixel(x, y) | 0xff000000u) == kGreen)
                        drawn |= QRect(x, y, 1, 1);
            EXPECT_NEAR(drawn.width(), 272, 3);
            EXPECT_NEAR(drawn.height(), 91, 3);
            EXPECT_NEAR(drawn.center().y(), image.height() / 2.0, 2);
            d.Type(kLogoName, "");
            d.Click(kLogoOk);
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(d.Focused(), kLogoName);
            d.Type(kLogoName, "Acme Corp");
            d.Click(kLogoOk);
        },
        [](DialogDriver& d) {
            ASSERT_EQ(d.Count(kSymbolList), 1);
            EXPECT_EQ(d.ItemText(kSymbolList, 0), "Acme Corp");
            d.Click(kSymbolOk);
        });
    const std::vector<std::string> said = Messages();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0],
              "Can not add the logo: a logo's name is 1 to 48 printable ASCII characters, not "
              "''.");
    ASSERT_EQ(sign().numSymbols, 1);
    EXPECT_FLOAT_EQ(SymbolWidthFactor(kLogo, 0), 3.0f);
    Settle();
    EXPECT_GT(Pixels(QColor(kBlue)), 100) << "the logo in its own colours";
}

// Fewer colours trace the picture again, and OK adds the program shown, not the first one.
TEST_F(LogoDialogTest, AChangedColourCountRedrawsTheLogoAndIsWhatOkAdds) {
    const QByteArray bytes = ThreeColourPng();
    const QString png = Write("acme.png", bytes);
    RunAddLogo(
        png,
        [](DialogDriver& d) {
            ASSERT_EQ(d.Count(kLogoColours), kMaxLogoColours);
            EXPECT_EQ(Shown(d).size(), 4u) << "three colours and the background";
            d.Choose(kLogoColours, 0);
            EXPECT_EQ(Shown(d).size(), 2u) << "one colour and the background";
            EXPECT_FALSE(Shown(d).contains(kRed)) << "the mean of the three";
            EXPECT_THAT(d.Text(kLogoAbout),
                        StartsWith("It prints otherwise than the picture looks:\n- it is traced "
                                   "in 1 flat colour matching "));
            d.Choose(kLogoColours, 1);
            EXPECT_EQ(Shown(d).size(), 3u);
            d.Click(kLogoOk);
        },
        [](DialogDriver& d) { d.Click(kSymbolCancel); });
    std::string error;
    const auto two = ConvertPictureLogo(bytes, 2, false, error);
    ASSERT_TRUE(two) << error;
    QFile stored(dir.filePath("home/logos/logo-0.sym"));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll().toStdString(), two->text);
}

// Cancel in Add Logo's dialog, or a file that cannot become a logo, leaves the library as it
// was; a picture drawn otherwise than it looks says so before it is added.
TEST_F(LogoDialogTest, NothingIsWrittenUntilOk) {
    const QString glass =
        Write("glass.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
                           R"(<rect width="40" height="20" fill="#1a4fa0" opacity="0.5"/>)"
                           R"(</svg>)");
    const QString bad = Write("bad.png", "not a picture at all");
    const auto empty = [](DialogDriver& d) {
        EXPECT_EQ(d.Count(kSymbolList), 0);
        EXPECT_FALSE(d.Enabled(kSymbolOk));
        d.Click(kSymbolCancel);
    };
    RunAddLogo(
        glass,
        [](DialogDriver& d) {
            EXPECT_THAT(d.Text(kLogoAbout),
                        StartsWith("It prints otherwise than the picture looks:\n- translucent "
                                   "shapes are drawn solid"));
            EXPECT_EQ(Shown(d).size(), 2u) << "the rectangle drawn on the background";
            d.Click(kLogoCancel);
        },
        empty);
    EXPECT_TRUE(Messages().empty());
    RunAddLogo(bad, nullptr, empty);
    const std::vector<std::string> said = Messages();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_THAT(said[0], StartsWith("Can not make a logo of '" + bad.toStdString() + "':\n"));
    EXPECT_TRUE(LibraryFiles().empty()) << LibraryFiles().join(' ').toStdString();
    EXPECT_TRUE(dialogs.unexpected.empty());
    EXPECT_EQ(std::count(dialogs.shown.begin(), dialogs.shown.end(), "AddLogoDialog"), 1);
}

TEST_F(LogoDialogTest, ALogoThisComputerLacksIsAnOutlinedBoxSaidOnce) {
    Only(0, 1, 0);
    sign().symbolCategory[0] = kLogo;
    // The library of a fresh test directory is empty, so index 4 refers to no logo.
    sign().symbolIndex[0] = 4;
    sign().symbolSize[0] = 1.0f;
    sign().symbolBaseline[0] = 1.5f;
    sign().symbolMargin[0] = 1.0f;
    CopyText(sign().symbolColor[0], "02 Black");
    // Two complete repaints, yet one message is expected below: the missing logo is drawn as a box
    // on each paint but reported once.
    for (int repaint = 0; repaint < 2; ++repaint) {
        ctx().windows.hWndDrawArea->Invalidate();
        Settle();
    }
    EXPECT_GT(Pixels(Qt::black), 100) << "the box is drawn";
    const std::vector<std::string> said = Messages();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("not in this computer's logo library"), std::string::npos);
}

TEST_F(SymbolDialogTest, PreviewFitsThePictogramIntoItsSquareOnTheBackground) {
    // White details take BackColor; the square itself the sign's background.
    CopyText(sign().background, "27 Deep Green");
    // The pixel colour of "27 Deep Green", which Drawn treats as empty ground.
    const QColor green(15, 130, 33);
    // One wide and one tall pictogram. The longer side of each fills the 72 pixels of the square
    // and the other follows from the artwork, with 4 pixels of tolerance on both.
    struct Case {
        int category;
        int index;
        int width;
        int height;  // about: the artwork's own margins
    } cases[] = {{kEcSymbols, 2, 72, 32}, {0, kMen, 28, 72}};
    for (const Case& c : cases) {
        Only(0, 1, 0);
        sign().symbolCategory[0] = static_cast<int16_t>(c.category);
        sign().symbolIndex[0] = static_cast<int16_t>(c.index);
        dialogs.Then("SymbolDialog", [&](DialogDriver& d) {
            const QRect drawn = Drawn(d, green);
            // The square begins at x = 184 and is 72 wide, so the drawing must stay between 184
            // and 256.
            EXPECT_GE(drawn.left(), 184);
            EXPECT_LE(drawn.right(), 184 + 72);
            EXPECT_LE(drawn.bottom(), 176);
            EXPECT_NEAR(drawn.width(), c.width, 4) << c.index;
            EXPECT_NEAR(drawn.height(), c.height, 4) << c.index;
            d.Click(kSymbolCancel);
        });
        Send(cmd::kEditAll);
    }
    // Choosing another symbol repaints the preview.
    Only(0, 1, 0);
    // The record still holds the last case's symbol, kMen. Choosing item 3 must change the drawn
    // bounds while the dialog is open, and Cancel must leave kMen in place.
    dialogs.Then("SymbolDialog", [&](DialogDriver& d) {
        const QRect before = Drawn(d, green);
        d.Choose(kSymbolList, 3);
        EXPECT_NE(Drawn(d, green), before);
        d.Click(kSymbolCancel);
    });
    Send(cmd::kEditAll);
    EXPECT_EQ(sign().symbolIndex[0], kMen) << "Cancel kept the symbol";
}

TEST_F(SymbolDialogTest, ScreenReadersHearThePreviewsSymbol) {
    Only(0, 1, 0);
    sign().symbolCategory[0] = 0;
    sign().symbolIndex[0] = kMen;
    dialogs.Then("SymbolDialog", [&](DialogDriver& d) {
        auto preview = [&] {
            return QAccessible::queryAccessibleInterface(d.dialog().Item(kSymbolPreview));
        };
        ASSERT_NE(preview(), nullptr);
        EXPECT_EQ(preview()->role(), QAccessible::Graphic);
        EXPECT_EQ(preview()->text(QAccessible::Name).toStdString(), "Men    RS-140");
        d.Choose(kSymbolType, kEcSymbols);
        EXPECT_EQ(preview()->text(QAccessible::Name).toStdString(), "Alarm");
        d.Choose(kSymbolList, 1);
        EXPECT_EQ(preview()->text(QAccessible::Name).toStdString(), "Board Room");
        d.Click(kSymbolCancel);
    });
    Send(507);
}

TEST_F(SymbolDialogTest, OkStoresInInchesAndRefusesInOrder) {
    Send(cmd::kMetric);
    Only(0, 1, 0);
    // Each row is bad from the named field onwards, which shows the order size, margin, baseline.
    // The bad forms are an exponent, a leading plus sign, and two whole numbers separated by a
    // blank.
    struct Refusal {
        const char* size;
        const char* margin;
        const char* baseline;
        const char* message;
    } refusals[] = {
        {"1e2", "x", "x", "Illegal size entered"},
        {"19", "+1", "x", "Illegal margin entered"},
        {"19", "1", "1 5", "Illegal baseline entered"},
    };
    dialogs.Then("SymbolDialog", [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(kSymbolSize), "   19.0") << "0.75 inch";
        EXPECT_EQ(d.Text(kSymbolMargin), "   12.7");
        // One dialog goes through all three refusals. It stays open after each, and the size must
        // still be 0.75 inch, even in the rows where the size itself is acceptable.
        for (const Refusal& r : refusals) {
            d.Type(kSymbolSize, r.size);
            d.Type(kSymbolMargin, r.margin);
            d.Type(kSymbolBaseline, r.baseline);
            d.Click(kSymbolOk);
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(sign().symbolSize[0], 0.75f) << "nothing stored";
        }
        // Typing 19 over the displayed 19.0 counts as a new value: 19 / 25.4 is about 0.748 inch,
        // not the 0.75 held before.
        d.Type(kSymbolSize, "19");
        d.Type(kSymbolMargin, "25.4");
        d.Type(kSymbolBaseline, "50.8");
        d.Click(kSymbolRight);
        d.Click(kSymbolOk);
    });
    Send(cmd::kEditAll);
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Illegal size entered", "Illegal margin entered",
                                        "Illegal baseline entered"}));
    // Written as the same float divided by a double and narrowed again, since the comparison is
    // exact.
    EXPECT_EQ(sign().symbolSize[0], static_cast<float>(19.0f / 25.4));
    EXPECT_EQ(sign().symbolBaseline[0], 2.0f);
    EXPECT_EQ(sign().symbolJustify[0], 1);
    // With Right chosen, the typed 25.4 mm is a distance from the right edge at 8.125 inches, so
    // 8.125 - 1 = 7.125 is stored.
    EXPECT_EQ(sign().symbolMargin[0], 8.125f - 1.0f) << "one inch from the right edge";
}

}  // namespace
}  // namespace placardo::test
