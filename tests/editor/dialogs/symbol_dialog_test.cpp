// The symbol dialog through Add Symbol and Edit All: categories that cannot be chosen, the
// symbol list of a category, the live preview, what OK stores and what it refuses.

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "editor/draw_area.h"
#include "model/catalogue.h"
#include "model/text_codec.h"
#include "platform/qt_color.h"
#include "resources/command_ids.h"
#include "tests/editor/element_fixture.h"

namespace placardo::test {
namespace {

using namespace dlg;

constexpr int kMedical = 1;
constexpr int kEcSymbols = 5;
constexpr int kLogo = 6;
constexpr int kMen = 10;

class SymbolDialogTest : public ElementDialogTest {
protected:
    // Bounds of the pixels in the preview square that are not its background, in dialog
    // pixels of the template.
    static QRect Drawn(DialogDriver& d, QColor background) {
        QWidget* area = d.dialog().Item(kSymbolPreview);
        const QImage image = area->grab().toImage();
        const DeviceRect square = d.dialog().ItemRect(kSymbolPreview);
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
        list->showPopup();
        QAbstractItemView* view = list->view();
        const QImage image = view->viewport()->grab().toImage();
        // The darkest pixel of the item's row: grey text blends only with the lighter window,
        // while the anti-aliased edges of black text pass through the grey on their way.
        const auto darkest = [&](int index) {
            const QRect r = view->visualRect(view->model()->index(index, 0));
            int least = 255;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    least = std::min(least, qGray(image.pixel(x, y)));
            return least;
        };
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
    QByteArray previous_;
};

TEST_F(LogoDialogTest, AddLogoMakesAnSvgPictureTheNextLogoThatOkPutsOnTheSign) {
    const QString svg = dir.filePath("acme.svg");
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
               R"(<rect width="40" height="20" fill="#1a4fa0"/></svg>)");
    file.close();
    dialogs.Then("SymbolDialog", [&](DialogDriver& d) {
        d.Choose(kSymbolType, kLogo);
        d.Click(kSymbolAddLogo);
        ASSERT_EQ(d.Count(kSymbolList), 1);
        EXPECT_TRUE(d.Enabled(kSymbolOk));
        EXPECT_EQ(d.ItemText(kSymbolList, 0), "acme");
        EXPECT_EQ(d.Selection(kSymbolList), 0);
        d.Click(kSymbolOk);
    });
    dialogs.Then("#38", [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(kFileName), "*.svg;*.svgz;*.png;*.jpg;*.jpeg;*.bmp;*.gif;*.webp");
        d.Type(kFileName, svg.toStdString());
        d.Click(kFileOk);
    });
    Send(702);
    ASSERT_EQ(sign().numSymbols, 1);
    EXPECT_EQ(sign().symbolCategory[0], kLogo);
    EXPECT_EQ(sign().symbolIndex[0], 0);
    EXPECT_FLOAT_EQ(SymbolWidthFactor(kLogo, 0), 2.0f);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("home/logos/logo-0.sym")));
    Settle();
    EXPECT_GT(Pixels(QColor(0x1a, 0x4f, 0xa0)), 100) << "the logo in its own colour";
    EXPECT_TRUE(Messages().empty());
}

// A bitmap is traced into the next logo, in its own colour.
TEST_F(LogoDialogTest, AddLogoTracesABitmap) {
    const QString png = dir.filePath("acme.png");
    QImage picture(60, 30, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter(&picture).fillRect(QRect(0, 0, 60, 30), QColor(0x1a, 0x4f, 0xa0));
    ASSERT_TRUE(picture.save(png));
    dialogs.Then("SymbolDialog", [&](DialogDriver& d) {
        d.Choose(kSymbolType, kLogo);
        d.Click(kSymbolAddLogo);
        ASSERT_EQ(d.Count(kSymbolList), 1);
        d.Click(kSymbolOk);
    });
    dialogs.Then("#38", [&](DialogDriver& d) {
        d.Type(kFileName, png.toStdString());
        d.Click(kFileOk);
    });
    Send(702);
    ASSERT_EQ(sign().numSymbols, 1);
    EXPECT_FLOAT_EQ(SymbolWidthFactor(kLogo, 0), 2.0f);
    Settle();
    EXPECT_GT(Pixels(QColor(0x1a, 0x4f, 0xa0)), 100) << "the logo in its own colour";
    EXPECT_TRUE(Messages().empty());
}

// A picture drawn otherwise than it looks is added, and the dialog says what differs.
TEST_F(LogoDialogTest, AddLogoSaysWhatItApproximated) {
    const QString svg = dir.filePath("glass.svg");
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
               R"(<rect width="40" height="20" fill="#1a4fa0" opacity="0.5"/></svg>)");
    file.close();
    dialogs.Then("SymbolDialog", [&](DialogDriver& d) {
        d.Choose(kSymbolType, kLogo);
        d.Click(kSymbolAddLogo);
        EXPECT_EQ(d.Count(kSymbolList), 1);
        d.Click(kSymbolCancel);
    });
    dialogs.Then("#38", [&](DialogDriver& d) {
        d.Type(kFileName, svg.toStdString());
        d.Click(kFileOk);
    });
    Send(702);
    const std::vector<std::string> said = Messages();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find(svg.toStdString() + "' is drawn otherwise than it looks:\n- "
                                               "translucent shapes are drawn solid"),
              std::string::npos)
        << said[0];
}

TEST_F(LogoDialogTest, ALogoThisComputerLacksIsAnOutlinedBoxSaidOnce) {
    Only(0, 1, 0);
    sign().symbolCategory[0] = kLogo;
    sign().symbolIndex[0] = 4;
    sign().symbolSize[0] = 1.0f;
    sign().symbolBaseline[0] = 1.5f;
    sign().symbolMargin[0] = 1.0f;
    CopyText(sign().symbolColor[0], "02 Black");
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
    const QColor green(15, 130, 33);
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
        for (const Refusal& r : refusals) {
            d.Type(kSymbolSize, r.size);
            d.Type(kSymbolMargin, r.margin);
            d.Type(kSymbolBaseline, r.baseline);
            d.Click(kSymbolOk);
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(sign().symbolSize[0], 0.75f) << "nothing stored";
        }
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
    EXPECT_EQ(sign().symbolSize[0], static_cast<float>(19.0f / 25.4));
    EXPECT_EQ(sign().symbolBaseline[0], 2.0f);
    EXPECT_EQ(sign().symbolJustify[0], 1);
    EXPECT_EQ(sign().symbolMargin[0], 8.125f - 1.0f) << "one inch from the right edge";
}

}  // namespace
}  // namespace placardo::test
