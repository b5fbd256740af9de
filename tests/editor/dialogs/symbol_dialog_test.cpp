// The symbol dialog through Add Symbol and Edit All: categories that cannot be chosen, the
// symbol list of a category, the live preview, what OK stores and what it refuses.

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QWidget>
#include <algorithm>

#include "model/catalogue.h"
#include "model/text_codec.h"
#include "platform/qt_color.h"
#include "symbols/symbol_state.h"
#include "tests/editor/dialogs/element_fixture.h"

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

TEST_F(SymbolDialogTest, EmptyCategoriesCannotBeChosenAndASwitchStoresItsFirstSymbol) {
    dialogs.Then("SymbolDialog", [](DialogDriver& d) {
        EXPECT_EQ(d.Text(kSymbolType), "General");
        EXPECT_EQ(d.Count(kSymbolType), kNumCategories);
        EXPECT_EQ(d.Count(kSymbolList), 18);
        EXPECT_EQ(d.Focused(), kSymbolOk);
        d.Choose(kSymbolType, kLogo);
        EXPECT_EQ(d.Selection(kSymbolType), 0) << "back on General";
        EXPECT_EQ(d.Count(kSymbolList), 18) << "symbol list unchanged";
        d.Choose(kSymbolType, kMedical);
        ASSERT_EQ(d.Count(kSymbolList), 6);
        EXPECT_EQ(d.ItemText(kSymbolList, 2), "First Aid");
        d.Choose(kSymbolList, 3);
        d.Choose(kSymbolType, kEcSymbols);
        ASSERT_EQ(d.Count(kSymbolList), 4);
        EXPECT_EQ(d.ItemText(kSymbolList, 0), "Alarm");
        EXPECT_EQ(d.ItemText(kSymbolList, 1), "Board Room");
        EXPECT_EQ(d.ItemText(kSymbolList, 2), "Escape Left");
        EXPECT_EQ(d.ItemText(kSymbolList, 3), "Escape Right");
        EXPECT_EQ(d.Selection(kSymbolList), 0);
        d.Choose(kSymbolType, kLogo);
        EXPECT_EQ(d.Selection(kSymbolType), kEcSymbols) << "back on the category shown";
        d.Click(kSymbolOk);
    });
    Send(702);
    ASSERT_EQ(sign().numSymbols, 1);
    EXPECT_EQ(sign().symbolCategory[0], kEcSymbols);
    EXPECT_EQ(sign().symbolIndex[0], 0);
    EXPECT_EQ(Catalogue().symbolBase, kEcSymbols) << "stays set after the dialog";
}

TEST_F(SymbolDialogTest, CategoryListGreysTheEmptyCategoriesButGeneral) {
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
        for (int c = 1; c < kNumCategories; ++c) {  // General, selected, is in highlight text
            const bool empty = NumSymbol[c] == 0;
            EXPECT_EQ(darkest(c) < grey, !empty) << symbolType[c];
            EXPECT_TRUE(!empty || darkest(c) == grey) << symbolType[c] << " is written in grey";
        }
        list->hidePopup();
        d.Click(kSymbolCancel);
    });
    Send(702);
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
        Send(507);
    }
    // Choosing another symbol repaints the preview.
    Only(0, 1, 0);
    dialogs.Then("SymbolDialog", [&](DialogDriver& d) {
        const QRect before = Drawn(d, green);
        d.Choose(kSymbolList, 3);
        EXPECT_NE(Drawn(d, green), before);
        d.Click(kSymbolCancel);
    });
    Send(507);
    EXPECT_EQ(sign().symbolIndex[0], kMen) << "Cancel kept the symbol";
}

TEST_F(SymbolDialogTest, OkStoresInInchesAndRefusesInOrder) {
    Send(530);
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
    Send(507);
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
