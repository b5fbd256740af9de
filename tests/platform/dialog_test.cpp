// Dialogs from templates: controls by id, Enter and Escape, tab order, radio groups, scroll
// bars, custom painting at template pixels, owner-drawn items, control colours and the
// scripted runs tests drive them with, modal and modeless.

#include "platform/dialog.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>
#include <vector>

#include "platform/qt_color.h"
#include "platform/qt_font.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/scripted_dialogs.h"

namespace placardo {
namespace {

using K = ControlKind;

constexpr ColorRef kRed = MakeColor(255, 0, 0);
constexpr ColorRef kNavy = MakeColor(0, 0, 128);

// The ids of the two radio pairs are neighbours because CheckRadioButton is given the first and
// last id of a group. Captions and the group box use 0, which lets 0 stand for no button in that
// call.
constexpr int kEdit = 10, kCombo = 11, kList = 12, kLeft = 13, kRight = 14, kYes = 15, kNo = 16,
              kCheck = 17, kArea = 18, kDrawn = 19, kFiles = 20, kOk = 1, kCancel = 2, kOther = 3;

// The order of the rows is part of what is tested: Tab follows it, and the group box between
// kRight and kYes is what splits the four radio buttons into two groups. The area's last braces
// are left, top, width and height in pixels: {30, 40, 40, 120} with a border of one pixel gives an
// inside that starts at 31, 41 and ends at 159 below. Moving or resizing a row changes the
// expected numbers of several tests.
constexpr DialogControl kSample[] = {
    {K::Static, 0, "Name", 0, {.row = 0, .column = 0}},
    {K::Edit, kEdit, "", 0, {.row = 0, .column = 1}},
    {K::ComboBox, kCombo, "", ctl::kEditable, {.row = 1, .column = 1}},
    {K::ComboBox, kList, "", ctl::kSorted, {.row = 2, .column = 1}},
    {K::RadioButton, kLeft, "Left", 0, {.box = 1, .row = 0, .column = 0}},
    {K::RadioButton, kRight, "Right", 0, {.box = 1, .row = 0, .column = 1}},
    {K::GroupBox, 0, "Side", 0, {.row = 3, .column = 0, .columnSpan = 2}},
    {K::RadioButton, kYes, "Yes", 0, {.row = 4, .column = 0}},
    {K::RadioButton, kNo, "No", 0, {.row = 4, .column = 1}},
    {K::CheckBox, kCheck, "Check", 0, {.row = 5, .column = 0}},
    {K::Custom,
     kArea,
     "",
     ctl::kVScroll | ctl::kBorder,
     {.row = 6, .column = 0},
     0,
     {30, 40, 40, 120}},
    {K::ComboBox, kDrawn, "", ctl::kOwnerDraw, {.row = 6, .column = 1}},
    {K::ListBox, kFiles, "", ctl::kSorted, {.row = 6, .column = 2}},
    {K::PushButton, kOther, "&Other", 0, {.row = 7, .column = 0}},
    {K::DefaultButton, kOk, "&OK", 0, {.row = 7, .column = 1}},
    {K::PushButton, kCancel, "&Cancel", ctl::kCancel, {.row = 7, .column = 2}},
};
// Scripts find this dialog by its name, so the string must match the "SampleDialog" that tests
// pass to Then and expect in the lists.
constexpr DialogTemplate kSampleDialog{"SampleDialog", 0, "Sample", kSample};

constexpr DialogControl kPlain[] = {
    {K::DefaultButton, kOk, "OK", 0, {}},
    {K::PushButton, kCancel, "Cancel", ctl::kCancel, {.column = 1}},
};
// With no name the number identifies the template, and its label is "#31". The null caption is
// what leaves the dialog without a title bar.
constexpr DialogTemplate kNumbered{"", 31, nullptr, kPlain};

// Ends with 1 on OK and 0 on Cancel; remembers what it was told.
class Recorder : public DialogProcedure {
public:
    // OnCommand fills this and notifications together, so the same index in both describes one
    // event.
    std::vector<int> commands;
    std::vector<Notification> notifications;
    // The thumb is stored for each code, but the tests compare it for ThumbTrack alone.
    std::vector<std::pair<ScrollCode, int>> scrolls;
    std::vector<int> drawnItems;
    std::vector<LogicalFont> drawnFonts;  // the surface's font as each item was drawn
    // Tests ask for at least one activation or paint, not an exact number, since the window system
    // may cause more.
    int activations = 0;
    int paints = 0;
    // Runs last in OnInitDialog, when the scroll range and the drawn items are already set; an
    // empty function is skipped.
    std::function<void(Dialog&)> init;

    // The range must hold the 200 that the scroll test drags to. The three strings are the items
    // 0, 1 and 2 that the drawing test expects, and the count of 3 that the modeless test reads.
    void OnInitDialog(Dialog& dlg) override {
        dlg.SetScrollRange(kArea, 0, 255);
        for (const char* s : {"one", "two", "three"}) dlg.AddString(kDrawn, s);
        if (init) init(dlg);
    }
    // Puts the focus on the edit field, which gives the Tab test its known starting point.
    void OnActivate(Dialog& dlg) override {
        ++activations;
        dlg.SetItemFocus(kEdit);
    }
    // Records before it ends the dialog, so the closing OK or Cancel is the last entry of
    // commands.
    void OnCommand(Dialog& dlg, int id, Notification code) override {
        commands.push_back(id);
        notifications.push_back(code);
        if (id == kOk) dlg.EndDialog(1);
        if (id == kCancel) dlg.EndDialog(0);
    }
    // Counts the paint for whichever id is passed but fills the area alone. ItemRect is in the
    // dialog's pixels, not the area's own, so the fill starts at 31, 41.
    void OnPaint(Dialog& dlg, int id, Surface& surface) override {
        ++paints;
        if (id == kArea) surface.FillRectRegion(dlg.ItemRect(kArea), Brush{kRed});
    }
    // Gives the edit field red text on navy, which the colour test reads back from the palette as
    // Text and Base. Other controls get no look from here.
    std::optional<ControlLook> OnCtlColor(Dialog&, int id) override {
        if (id != kEdit) return std::nullopt;
        return ControlLook{kRed, kNavy, "", std::nullopt};
    }
    // Draws nothing; it notes which item was asked for and in which font, so the order of
    // drawnItems is the order of the calls.
    void OnDrawItem(Dialog&, int, const DrawItem& item, Surface& surface) override {
        drawnItems.push_back(item.index);
        // SelectFont returns the font it replaces, so selecting an empty one is the way to read
        // the current font. The next line puts it back, leaving the surface as it came.
        const LogicalFont font = surface.SelectFont({});
        surface.SelectFont(font);
        drawnFonts.push_back(font);
    }
    // The bar moves only through the SetScrollPos calls here. PageDown and Top are recorded and
    // otherwise ignored, which lets a test tell a report from a movement.
    void OnVScroll(Dialog& dlg, int id, ScrollCode code, int thumb) override {
        scrolls.emplace_back(code, thumb);
        // Moves ten at a time, whatever the bar asked for.
        const int now = dlg.GetScrollPos(id);
        // From 0 a line down gives 10; after a drag to 200 it gives 210.
        if (code == ScrollCode::LineDown) dlg.SetScrollPos(id, now + 10);
        if (code == ScrollCode::ThumbTrack) dlg.SetScrollPos(id, thumb);
    }
};

// Runs the dialog modally without a parent and returns the value given to EndDialog. The script
// has to be queued first, because Run does not return until the dialog is over.
int RunScripted(ScriptedDialogs& dialogs, Recorder& proc, ScriptedDialogs::Script script,
                const DialogTemplate& t = kSampleDialog) {
    dialogs.Then(TemplateLabel(t), std::move(script));
    return dialogs.Run(nullptr, t, proc);
}

TEST(DialogTest, EnterPressesTheDefaultButtonAndEscapeTheCancelButton) {
    struct Case {
        int focus;
        int key;
        int result;
        int command;
    };
    // The focus starts on controls that could keep the key for themselves, such as the combo
    // boxes, and the key must still reach the button.
    for (const Case& c :
         {Case{kEdit, Qt::Key_Return, 1, kOk}, Case{kCombo, Qt::Key_Enter, 1, kOk},
          Case{kCheck, Qt::Key_Return, 1, kOk}, Case{kEdit, Qt::Key_Escape, 0, kCancel},
          Case{kList, Qt::Key_Escape, 0, kCancel}}) {
        // A new driver and recorder for each case keep the count of commands at one.
        ScriptedDialogs dialogs;
        Recorder proc;
        const int result = RunScripted(dialogs, proc, [&](DialogDriver& d) {
            d.dialog().SetItemFocus(c.focus);
            d.Key(c.key);
        });
        SCOPED_TRACE(c.focus);
        EXPECT_EQ(result, c.result);
        // Stops the case before index 0 is read from an empty list, and shows that moving the
        // focus sent no command of its own.
        ASSERT_EQ(proc.commands.size(), 1u);
        EXPECT_EQ(proc.commands[0], c.command);
        EXPECT_EQ(proc.notifications[0], Notification::Clicked);
        // A script that leaves its dialog open is ended with Escape, which would also give 0 and
        // kCancel. This line shows that the case's own key closed it.
        EXPECT_TRUE(dialogs.leftOpen.empty());
    }
}

TEST(DialogTest, ControlsAreReadAndWrittenById) {
    ScriptedDialogs dialogs;
    Recorder proc;
    RunScripted(dialogs, proc, [](DialogDriver& d) {
        Dialog& dlg = d.dialog();
        dlg.SetItemText(kEdit, "0.750 inch");
        EXPECT_EQ(dlg.GetItemText(kEdit, 21), "0.750 inch");
        // A limit of 6 leaves five characters and the terminator; the 21 above has room for all
        // ten.
        EXPECT_EQ(dlg.GetItemText(kEdit, 6), "0.750") << "cut like a C buffer of 6";

        // Index -1 appends, so the unsorted list keeps this order and index 1 is "  0.500".
        for (const char* s : {"  0.250", "  0.500", "  1.000"}) dlg.InsertString(kCombo, -1, s);
        dlg.SetCurSel(kCombo, 1);
        EXPECT_EQ(dlg.GetItemText(kCombo, 21), "  0.500") << "selecting fills the edit field";
        d.Type(kCombo, "3/4");
        EXPECT_EQ(dlg.GetItemText(kCombo, 21), "3/4");
        dlg.InsertString(kCombo, 0, "  0.125");
        EXPECT_EQ(dlg.GetItemText(kCombo, 21), "3/4") << "adding items keeps what was typed";

        // A sorted list puts each item in its place and says where.
        EXPECT_EQ(dlg.AddString(kList, "08 Fire Red"), 0);
        EXPECT_EQ(dlg.AddString(kList, "02 Black"), 0);
        EXPECT_EQ(dlg.AddString(kList, "CUSTOM GREEN"), 2);
        // "27 Deep Green" sorts after "08 Fire Red" at 1 and before "CUSTOM GREEN", so it takes
        // index 2 and pushes that one to 3, where it is selected below.
        EXPECT_EQ(dlg.AddString(kList, "27 Deep Green"), 2);
        // Adding items selects none of them.
        EXPECT_EQ(dlg.GetCurSel(kList), -1);
        dlg.SetCurSel(kList, 3);
        EXPECT_EQ(dlg.GetItemText(kList, 40), "CUSTOM GREEN");
        EXPECT_EQ(dlg.GetLBText(kList, 1), "08 Fire Red");
        EXPECT_EQ(dlg.GetCount(kList), 4);
        dlg.ResetContent(kList);
        EXPECT_EQ(dlg.GetCount(kList), 0);

        dlg.CheckRadioButton(kLeft, kRight, kRight);
        dlg.CheckRadioButton(kYes, kNo, kYes);
        EXPECT_TRUE(d.Checked(kRight));
        EXPECT_TRUE(d.Checked(kYes)) << "a group box divides the radio buttons into two groups";
        // A user's click clears the other button of its own group and must leave kYes, in the
        // second group, checked.
        d.Click(kLeft);
        EXPECT_TRUE(d.Checked(kLeft));
        EXPECT_FALSE(d.Checked(kRight));
        EXPECT_TRUE(d.Checked(kYes));
        // 0 is outside the range kLeft to kRight, so both are cleared and none is set.
        dlg.CheckRadioButton(kLeft, kRight, 0);
        EXPECT_FALSE(d.Checked(kLeft) || d.Checked(kRight)) << "the procedure may check none";

        dlg.EnableItem(kOther, false);
        EXPECT_FALSE(d.Enabled(kOther));
        d.Click(kOk);
    });
    // Only the user's choices are notified, never the procedure's own.
    EXPECT_EQ(proc.commands, (std::vector<int>{kLeft, kOk}));
}

TEST(DialogTest, ListBoxesSortAndTellOfChoicesAndDoubleClicks) {
    ScriptedDialogs dialogs;
    Recorder proc;
    RunScripted(dialogs, proc, [](DialogDriver& d) {
        Dialog& dlg = d.dialog();
        for (const char* name : {"sign.tpl", "batch.plb", "Door.tpl"}) dlg.AddString(kFiles, name);
        // Ignoring case gives batch, Door, sign; by character code the capital D would come first.
        EXPECT_EQ(d.ItemText(kFiles, 0), "batch.plb");
        EXPECT_EQ(d.ItemText(kFiles, 1), "Door.tpl") << "letter case does not count";
        d.Choose(kFiles, 2);
        EXPECT_EQ(d.Selection(kFiles), 2);
        d.DoubleClick(kFiles, 1);
        EXPECT_EQ(dlg.GetLBText(kFiles, dlg.GetCurSel(kFiles)), "Door.tpl");
        d.Click(kOk);
    });
    // One choice and one double click make the three kFiles entries, with DoubleClick as the last
    // of them.
    EXPECT_EQ(proc.commands, (std::vector<int>{kFiles, kFiles, kFiles, kOk}));
    EXPECT_EQ(proc.notifications[0], Notification::SelChange);
    EXPECT_EQ(proc.notifications[2], Notification::DoubleClick);
}

TEST(DialogTest, TabVisitsEveryInputControlInTemplateOrder) {
    ScriptedDialogs dialogs;
    Recorder proc;
    std::vector<int> visited;
    RunScripted(dialogs, proc, [&](DialogDriver& d) {
        EXPECT_EQ(d.Focused(), kEdit) << "the procedure's activation set the focus";
        EXPECT_GE(proc.activations, 1);
        // The sample has fourteen input controls, so the fourteenth Tab comes back to the edit
        // field. Each radio button is a stop of its own, while captions and the group box are
        // passed over.
        for (int i = 0; i < 14; ++i) {
            d.Key(Qt::Key_Tab);
            visited.push_back(d.Focused());
        }
        d.Click(kCancel);
    });
    EXPECT_EQ(visited, (std::vector<int>{kCombo, kList, kLeft, kRight, kYes, kNo, kCheck, kArea,
                                         kDrawn, kFiles, kOther, kOk, kCancel, kEdit}));
}

TEST(DialogTest, ScrollBarsReportWhatWasAskedAndStayWhereTheProcedurePutsThem) {
    ScriptedDialogs dialogs;
    Recorder proc;
    RunScripted(dialogs, proc, [&](DialogDriver& d) {
        d.Scroll(kArea, ScrollCode::LineDown);
        EXPECT_EQ(d.ScrollPos(kArea), 10);
        d.Scroll(kArea, ScrollCode::PageDown);
        EXPECT_EQ(d.ScrollPos(kArea), 10) << "the procedure ignored the page";
        d.Scroll(kArea, ScrollCode::ThumbTrack, 200);
        EXPECT_EQ(d.ScrollPos(kArea), 200);
        // Keys go to the focused control, so the area needs the focus before Down and Home can
        // reach its bar.
        d.dialog().SetItemFocus(kArea);
        d.Key(Qt::Key_Down);
        EXPECT_EQ(d.ScrollPos(kArea), 210) << "the keyboard steps the bar too";
        d.Key(Qt::Key_Home);
        d.Click(kOk);
    });
    // Three driver scrolls and two keys. Home arrives as Top and is reported although the
    // procedure does nothing with it.
    ASSERT_EQ(proc.scrolls.size(), 5u);
    EXPECT_EQ(proc.scrolls[0].first, ScrollCode::LineDown);
    EXPECT_EQ(proc.scrolls[1].first, ScrollCode::PageDown);
    EXPECT_EQ(proc.scrolls[2], (std::pair{ScrollCode::ThumbTrack, 200}));
    EXPECT_EQ(proc.scrolls[3].first, ScrollCode::LineDown);
    EXPECT_EQ(proc.scrolls[4].first, ScrollCode::Top);
}

TEST(DialogTest, CustomAreasPaintAtTemplatePixelsAndControlsTakeTheirColours) {
    ScriptedDialogs dialogs;
    Recorder proc;
    // Declared outside the script because the font is compared after the dialog has finished.
    QFont control;
    RunScripted(dialogs, proc, [&](DialogDriver& d) {
        Dialog& dlg = d.dialog();
        const DeviceRect r = dlg.ItemRect(kArea);
        EXPECT_EQ(r.left, 31) << "inside the one-pixel border";
        EXPECT_EQ(r.top, 41);
        // The outer edge is at 160, and the border takes one pixel from it.
        EXPECT_EQ(r.bottom, 40 + 120 - 1);
        EXPECT_LT(r.right, 30 + 40 - 1) << "the scroll bar takes the right of the area";
        QWidget* area = dlg.Item(kArea);
        const QImage picture = d.Picture();
        // The point is in the widget's own pixels, past its border, and is mapped to the dialog
        // because the picture shows the whole dialog.
        const QPoint inside = area->mapTo(&dlg, QPoint(3, 60));
        EXPECT_EQ(picture.pixelColor(inside), QtColor(kRed));

        auto* edit = static_cast<QLineEdit*>(dlg.Item(kEdit));
        EXPECT_EQ(edit->palette().color(QPalette::Text), QtColor(kRed));
        EXPECT_EQ(edit->palette().color(QPalette::Base), QtColor(kNavy));

        auto* drawn = static_cast<QComboBox*>(dlg.Item(kDrawn));
        control = drawn->font();
        drawn->showPopup();
        // Grabbing the view renders the open list at once, so the items are drawn without waiting
        // for a paint event.
        drawn->view()->grab();
        drawn->hidePopup();
        d.Choose(kDrawn, 2);
        d.Click(kOk);
    });
    EXPECT_GE(proc.paints, 1);
    EXPECT_EQ(proc.drawnItems, (std::vector<int>{0, 1, 2})) << "the procedure drew the open list";
    ASSERT_FALSE(proc.drawnFonts.empty());
    // The comparison uses the family and height Qt resolves, not the names asked for, as the font
    // has been through a LogicalFont and back.
    const QFont drawn = QtFontFor(proc.drawnFonts[0]);
    EXPECT_EQ(QFontInfo(drawn).family(), QFontInfo(control).family())
        << "items in the control's font";
    EXPECT_EQ(QFontMetrics(drawn).height(), QFontMetrics(control).height());
    // Opening the list is notified as DropDown and the later choice as SelChange, both under the
    // combo box's id.
    EXPECT_EQ(proc.commands, (std::vector<int>{kDrawn, kDrawn, kOk}));
    EXPECT_EQ(proc.notifications[0], Notification::DropDown);
    EXPECT_EQ(proc.notifications[1], Notification::SelChange);
}

TEST(DialogTest, ScriptsAnswerDialogsInTheOrderTheyOpenAndNestedOnesToo) {
    ScriptedDialogs dialogs;
    Recorder inner;
    Recorder outer;
    // Neither button gives -1, so the value shows whether the inner dialog ran.
    int innerResult = -1;
    dialogs.Then("SampleDialog", [&](DialogDriver& d) {
        // This call blocks inside the outer script until the "#31" script, queued below before
        // anything runs, has closed the inner dialog. The outer one must still be open afterwards.
        innerResult = dialogs.Run(&d.dialog(), kNumbered, inner);
        EXPECT_TRUE(d.IsOpen());
        d.Click(kOk);
    });
    dialogs.Then("#31", [](DialogDriver& d) {
        EXPECT_FALSE(d.dialog().windowFlags() & Qt::WindowTitleHint) << "no caption: no title bar";
        d.Key(Qt::Key_Return);
    });
    EXPECT_EQ(dialogs.Run(nullptr, kSampleDialog, outer), 1);
    EXPECT_EQ(innerResult, 1);
    EXPECT_EQ(dialogs.shown, (std::vector<std::string>{"SampleDialog", "#31"}));
    EXPECT_TRUE(dialogs.unexpected.empty());

    // No script, or one for another dialog: cancelled and noted. A script that leaves its
    // dialog open: Escape.
    Recorder unexpectedProc;
    // Both scripts are used up by now, so this dialog has none and is cancelled with result 0.
    EXPECT_EQ(dialogs.Run(nullptr, kNumbered, unexpectedProc), 0);
    EXPECT_EQ(dialogs.unexpected, (std::vector<std::string>{"#31"}));
    Recorder open;
    EXPECT_EQ(RunScripted(dialogs, open, [](DialogDriver&) {}), 0);
    EXPECT_EQ(dialogs.leftOpen, (std::vector<std::string>{"SampleDialog"}));
    // The closing Escape goes through the ordinary Cancel button, so the procedure hears of it.
    EXPECT_EQ(open.commands, (std::vector<int>{kCancel}));
}

TEST(DialogTest, AStaticTextsMnemonicLeadsToTheNextFieldAndIsNotShown) {
    constexpr DialogControl kLabelled[] = {
        {K::Static, 0, "File&name:", 0, {.row = 0, .column = 0}},
        {K::Static, 0, "no mnemonic", 0, {.row = 1, .column = 0}},
        {K::Edit, kEdit, "", 0, {.row = 0, .column = 1}},
        {K::DefaultButton, kOk, "OK", 0, {.row = 2, .column = 0}},
    };
    Recorder procedure;
    // Built directly and never shown: the links between labels and fields exist once the
    // constructor is done.
    Dialog dialog(nullptr, {"Labelled", 0, "Labelled", kLabelled}, procedure);
    const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 2);
    // The edit field is the third control, so the search for the next field has to pass over the
    // static text between them.
    EXPECT_EQ(labels[0]->buddy(), dialog.Item(kEdit))
        << "Alt+N goes to the field, as the underline says";
    EXPECT_EQ(labels[1]->buddy(), nullptr);
}

// A wrapped text keeps its width, and the dialog grows and shrinks to the lines it is given.
TEST(DialogTest, AWrappedTextKeepsItsWidthAndTheDialogFitsItsLines) {
    constexpr int kAbout = 21;
    constexpr DialogControl kWrapped[] = {
        {K::Static, kAbout, "", ctl::kWrap, {.row = 0, .column = 0}, 80},
        {K::DefaultButton, kOk, "OK", 0, {.row = 1, .column = 0}},
    };
    Recorder procedure;
    Dialog dialog(nullptr, {"Wrapped", 0, "Wrapped", kWrapped}, procedure);
    dialog.show();
    // Handles pending events before reading the size, as a new text may change the layout only
    // then.
    const auto settled = [&] {
        QCoreApplication::processEvents();
        return dialog.size();
    };
    dialog.SetItemText(kAbout, "One line.");
    const QSize one = settled();
    const int width = dialog.Item(kAbout)->width();
    dialog.SetItemText(kAbout, std::string(40, 'x') + std::string(" many words in a row") +
                                   std::string(12, ' ') + "that go on\nand on\nto the end.");
    const QSize many = settled();
    EXPECT_EQ(dialog.Item(kAbout)->width(), width);
    EXPECT_EQ(many.width(), one.width());
    // The two line breaks alone add two lines, so growth of more than three shows that the long
    // text was wrapped as well.
    EXPECT_GT(many.height(), one.height() + 3 * QFontMetrics(dialog.font()).height());
    dialog.SetItemText(kAbout, "One line.");
    // The size must return to exactly what it was, not stay at the largest text's height.
    EXPECT_EQ(settled(), one);
}

TEST(DialogTest, AModelessDialogTakesItsMessagesWhileTheCallerHandlesEvents) {
    ScriptedDialogs dialogs;
    Recorder proc;
    dialogs.Then("SampleDialog", [](DialogDriver& d) { d.Click(kOther); });
    // The dialog is returned already shown but with its script still waiting. The recorder is
    // declared earlier and so outlives the dialog that calls it.
    const std::unique_ptr<Dialog> dlg = dialogs.ShowModeless(nullptr, kSampleDialog, proc);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_FALSE(dlg->isModal());
    EXPECT_EQ(dlg->GetCount(kDrawn), 3) << "initialised before it was shown";
    EXPECT_TRUE(proc.commands.empty()) << "nothing runs before the caller handles events";

    // This is where the queued script gets to run and clicks kOther, a button that does not end
    // the dialog.
    QCoreApplication::processEvents();
    EXPECT_EQ(proc.commands, (std::vector<int>{kOther}));
    EXPECT_GE(proc.activations, 1);
    // The script is over, so a second driver on the same dialog does the closing. Ending hides the
    // dialog, but the caller's pointer still owns it and it can be asked for its state.
    DialogDriver d(*dlg);
    d.Click(kOk);
    EXPECT_TRUE(dlg->Ended());
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dialogs.shown, (std::vector<std::string>{"SampleDialog"}));
    EXPECT_TRUE(dialogs.unexpected.empty());
    // A modeless dialog that outlasts its script is not counted as left open.
    EXPECT_TRUE(dialogs.leftOpen.empty());

    // Without a script it is only noted, and stays open for its caller.
    Recorder unscripted;
    const std::unique_ptr<Dialog> other = dialogs.ShowModeless(nullptr, kNumbered, unscripted);
    QCoreApplication::processEvents();
    EXPECT_TRUE(other->isVisible());
    EXPECT_EQ(dialogs.unexpected, (std::vector<std::string>{"#31"}));
}

TEST(DialogTest, AnItemDcDrawsInTheAreasOwnPixelsUntilTheAreaIsInvalidated) {
    ScriptedDialogs dialogs;
    Recorder proc;
    RunScripted(dialogs, proc, [&](DialogDriver& d) {
        Dialog& dlg = d.dialog();
        QWidget* area = dlg.Item(kArea);
        // The area's inside starts within its one-pixel border.
        const auto at = [&](int x, int y) {
            // Takes coordinates inside the border and adds the one pixel to reach the widget's
            // own. Each call makes a new picture, so it shows the state at that moment.
            return d.Picture().pixelColor(area->mapTo(&dlg, QPoint(1 + x, 1 + y)));
        };
        {
            // The inner scope ends the drawing before any pixel is read.
            Dialog::ItemDC dc(dlg, kArea);
            // The origin here is the area's inside, unlike OnPaint's dialog pixels. Right and
            // bottom are exclusive: pixels 0 to 9 turn navy and 10, 10 stays red.
            dc.surface().FillRectRegion({0, 0, 10, 10}, Brush{kNavy});
        }
        EXPECT_EQ(at(0, 0), QtColor(kNavy));
        EXPECT_EQ(at(9, 9), QtColor(kNavy));
        EXPECT_EQ(at(10, 10), QtColor(kRed)) << "the procedure's painting around it";
        area->repaint();
        EXPECT_EQ(at(5, 5), QtColor(kNavy)) << "a repaint keeps what was drawn";
        // Unlike a repaint, invalidating drops what was drawn, and the procedure's red shows
        // again.
        dlg.InvalidateItem(kArea);
        EXPECT_EQ(at(5, 5), QtColor(kRed));
        {
            // An edit field is no custom area, yet its surface must accept drawing calls; the
            // check is that the script carries on to the click on OK.
            Dialog::ItemDC nowhere(dlg, kEdit);
            nowhere.surface().FillRectRegion({0, 0, 10, 10}, Brush{kNavy});
        }
        d.Click(kOk);
    });
}

}  // namespace
}  // namespace placardo
