// Menus from templates, items by id and by position, and the bar that shows them.

#include "platform/menu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>

#include "platform/frame_window.h"
#include "platform/window.h"

namespace placardo {
namespace {

// Builds menus from a flat table of rows and checks them in two stages: first the model alone,
// then the model shown by a frame window's menu bar. The model tests find, change, insert and
// delete items by id or by position. The frame tests keep the menu in the test and hand the frame
// a pointer, so later changes to the model can be compared with the Qt actions. Chosen commands
// come back through the client window, which records their ids once posted events are processed.
constexpr MenuRowKind P = MenuRowKind::Popup;
constexpr MenuRowKind I = MenuRowKind::Item;
constexpr MenuRowKind S = MenuRowKind::Separator;

// The first number is the nesting depth, and a row belongs to the nearest popup above it that is
// one level shallower. So 601 sits in Batch inside File, while the separator at depth 1 returns to
// File. Popups and separators carry id 0 and are reached by position.
constexpr MenuRow kRows[] = {
    {0, P, "&File", 0},   {1, P, "&Batch", 0}, {2, I, "&New", 601}, {1, S, nullptr, 0},
    {1, I, "&Exit", 401}, {0, P, "&Edit", 0},  {1, I, "Cu&t", 506}, {1, I, "&Copy", 526},
};
constexpr MenuTemplate kTemplate{"Test", kRows};

// Records each command id in order of arrival. The opening hook is optional, so tests that leave
// it empty ignore popup notices.
class Client : public Window {
public:
    Client() : Window(nullptr, kWhite) {}
    std::vector<int> ids;
    std::function<void(int position)> opening;

protected:
    void OnCommand(int id, intptr_t) override { ids.push_back(id); }
    void OnInitMenuPopup(int position) override {
        if (opening) opening(position);
    }
};

TEST(MenuTest, TemplateNestsPopupsItemsAndSeparators) {
    const auto menu = Menu::FromTemplate(kTemplate);
    ASSERT_EQ(menu->Count(), 2);
    const Menu* file = menu->GetSubMenu(0);
    ASSERT_NE(file, nullptr);
    // Batch, the separator and Exit: a separator takes up a position, and 601 counts in Batch, not
    // here.
    ASSERT_EQ(file->Count(), 3);
    EXPECT_EQ(file->At(0).text, "&Batch");
    EXPECT_TRUE(file->At(1).separator);
    EXPECT_EQ(file->At(2).id, 401);
    EXPECT_EQ(file->GetSubMenu(0)->At(0).id, 601);
    EXPECT_EQ(menu->GetSubMenu(1)->Count(), 2);
}

// Only a popup can hold deeper rows; the second row is at depth 1 under a plain item, so building
// throws.
TEST(MenuTest, RowNestedBelowAnItemIsRejected) {
    constexpr MenuRow rows[] = {{0, I, "A", 1}, {1, I, "B", 2}};
    EXPECT_THROW(Menu::FromTemplate({"Bad", rows}), std::invalid_argument);
}

TEST(MenuTest, ItemsByCommandAreFoundInNestedPopups) {
    auto menu = Menu::FromTemplate(kTemplate);
    EXPECT_TRUE(menu->Enable(601, MenuBy::Command, false));
    EXPECT_TRUE(menu->Find(601)->grayed);
    EXPECT_TRUE(menu->Check(526, MenuBy::Command, true));
    EXPECT_TRUE(menu->Find(526)->checked);
    // An id found nowhere in the tree yields false.
    EXPECT_FALSE(menu->Enable(999, MenuBy::Command, false));
    EXPECT_TRUE(menu->Delete(601, MenuBy::Command));
    EXPECT_EQ(menu->Find(601), nullptr);
}

TEST(MenuTest, PositionsAddressItemsAndPopups) {
    auto menu = Menu::FromTemplate(kTemplate);
    EXPECT_TRUE(menu->Enable(1, MenuBy::Position, false));
    EXPECT_TRUE(menu->At(1).grayed);
    Menu* edit = menu->GetSubMenu(1);
    edit->Insert(1, 700, "&Paste");
    // A position past the end appends: Cut, 700, Copy becomes Cut, 700, Copy, 701.
    edit->Insert(99, 701, "Last");
    ASSERT_EQ(edit->Count(), 4);
    EXPECT_EQ(edit->At(1).id, 700);
    EXPECT_EQ(edit->At(3).id, 701);
    EXPECT_TRUE(edit->Delete(0, MenuBy::Position));
    EXPECT_EQ(edit->At(0).id, 700);
    EXPECT_FALSE(edit->Delete(9, MenuBy::Position));
}

TEST(FrameWindowTest, BarShowsTheModelAndItsItemsPostTheirIds) {
    FrameWindow frame("Caption");
    auto* client = new Client;
    frame.SetClient(client);
    auto menu = Menu::FromTemplate(kTemplate);
    // The frame has not been shown yet, so isVisible() would be false either way; isVisibleTo()
    // asks whether the bar would appear along with the frame.
    EXPECT_FALSE(frame.menuBar()->isVisibleTo(&frame));
    menu->Enable(1, MenuBy::Position, false);
    menu->Enable(401, MenuBy::Command, false);
    frame.SetMenu(menu.get());
    EXPECT_TRUE(frame.menuBar()->isVisibleTo(&frame));
    const QList<QAction*> top = frame.menuBar()->actions();
    ASSERT_EQ(top.size(), 2);
    EXPECT_EQ(top[0]->text(), "&File");
    EXPECT_FALSE(top[1]->isEnabled());
    QMenu* file = top[0]->menu();
    ASSERT_EQ(file->actions().size(), 3);
    EXPECT_TRUE(file->actions()[1]->isSeparator());
    EXPECT_FALSE(file->actions()[2]->isEnabled());

    // A change to the model shows when the popup opens.
    menu->Enable(401, MenuBy::Command, true);
    menu->Check(401, MenuBy::Command, true);
    // Stands in for opening the popup, without putting one on screen.
    Q_EMIT file->aboutToShow();
    QAction* exit = file->actions()[2];
    EXPECT_TRUE(exit->isEnabled());
    EXPECT_TRUE(exit->isChecked());
    exit->trigger();
    EXPECT_TRUE(client->ids.empty()) << "menu commands are posted";
    QApplication::processEvents();
    EXPECT_EQ(client->ids, std::vector<int>{401});
}

// The client hears of a popup opening before it is filled, so what it changes then is shown.
TEST(FrameWindowTest, APopupOpeningIsToldFirst) {
    FrameWindow frame("Caption");
    auto* client = new Client;
    frame.SetClient(client);
    auto menu = Menu::FromTemplate(kTemplate);
    frame.SetMenu(menu.get());
    std::vector<int> opened;
    // Runs inside aboutToShow. Position 1 is Edit, whose two items plus the one appended here give
    // the three actions expected below.
    client->opening = [&](int position) {
        opened.push_back(position);
        menu->GetSubMenu(position)->Append(702, "&Late");
    };
    QMenu* edit = frame.menuBar()->actions()[1]->menu();
    Q_EMIT edit->aboutToShow();
    EXPECT_EQ(opened, std::vector<int>{1});
    ASSERT_EQ(edit->actions().size(), 3);
    EXPECT_EQ(edit->actions()[2]->text(), "&Late");
}

// The keys decide by the model at the moment of the press, not by what the popup last showed.
TEST(FrameWindowTest, KeysRunTheirItemsOnlyWhileTheModelOffersThem) {
    constexpr CommandShortcut keys[] = {{601, QKeySequence::UnknownKey, "Ctrl+N"},
                                        {401, QKeySequence::UnknownKey, "Ctrl+Q"},
                                        {506, QKeySequence::UnknownKey, "Ctrl+X"}};
    const auto menu = Menu::FromTemplate({"Test", kRows, keys});
    EXPECT_EQ(menu->Find(601)->shortcut->keys, std::string_view("Ctrl+N"));
    // Copy has no row in the key table, so its shortcut stays empty; the Ctrl+C case below relies
    // on this.
    EXPECT_FALSE(menu->Find(526)->shortcut);
    FrameWindow frame("Caption");
    auto* client = new Client;
    frame.SetClient(client);
    frame.SetMenu(menu.get());
    frame.resize(300, 200);
    frame.show();
    frame.activateWindow();
    // Qt delivers window shortcuts only in the active window, so without this wait a key could
    // fail for reasons unrelated to the menu.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    QMenu* file = frame.menuBar()->actions()[0]->menu();
    EXPECT_EQ(file->actions()[2]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")))
        << "shown beside the item";

    struct Case {
        const char* what;
        std::function<void()> change;
        Qt::Key key;
        std::vector<int> posted;
    };
    // The cases share one menu and run in order: Edit stays grayed until the fourth case enables
    // it again, and 401 stays grayed to the end.
    const Case cases[] = {
        {"an item in a nested popup", [] {}, Qt::Key_N, {601}},
        {"a grayed item", [&] { menu->Enable(401, MenuBy::Command, false); }, Qt::Key_Q, {}},
        {"an item under a grayed popup",
         [&] { menu->Enable(1, MenuBy::Position, false); },
         Qt::Key_X,
         {}},
        {"the popup enabled again",
         [&] { menu->Enable(1, MenuBy::Position, true); },
         Qt::Key_X,
         {506}},
        {"a key of no item", [] {}, Qt::Key_C, {}},
    };
    for (const Case& c : cases) {
        client->ids.clear();
        c.change();
        QTest::keyClick(&frame, c.key, Qt::ControlModifier);
        // Commands are posted, so without this the cases expecting no id would pass even if one
        // were waiting.
        QApplication::processEvents();
        EXPECT_EQ(client->ids, c.posted) << c.what;
    }
    frame.SetMenu(nullptr);
    client->ids.clear();
    // Ctrl+N posted 601 in the first case and nothing has grayed it since, so only the removed
    // menu can silence it.
    QTest::keyClick(&frame, Qt::Key_N, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(client->ids.empty()) << "without a menu no key runs anything";
}

}  // namespace
}  // namespace placardo
