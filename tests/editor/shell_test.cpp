// The shell: start-up, the title screen's dismissal, the main menu and its states, the fit of
// the draw area, the command table and the deferred-command timer.

#include <QApplication>
#include <QElapsedTimer>
#include <QExposeEvent>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <iterator>

#include "editor/draw_area.h"
#include "editor/fit.h"
#include "editor/main_frame.h"
#include "editor/title_screen.h"
#include "model/parts.h"
#include "model/sign_record.h"
#include "model/text_codec.h"
#include "platform/font_families.h"
#include "platform/frame_window.h"
#include "platform/recording_surface.h"
#include "resources/command_ids.h"
#include "tests/editor/editor_fixture.h"
#include "tests/small_disk.h"

namespace placardo::test {
namespace {

// Runs an editor under the test fixture, feeds it clicks, keys, resizes, timers and command ids,
// and reads the outcome from the state that ctx() exposes: windows, shell, sign and menus. The
// tests on the fixture call Start first, which leaves the title screen up and ghMenu null;
// dismissing that screen brings the menu into being, so menu lookups such as SignMenu must come
// after it. Commands then go through SendCommand on the main window, or through the menu bar's
// actions. The scale arithmetic is tested apart from windows, with FitGlobalScale and a
// text-height callback, and the title screen's text with a recording surface.
const Menu& SignMenu(const EditorContext& ctx) { return *ctx.windows.ghMenu->GetSubMenu(3); }

TEST_F(EditorTest, StartsWithTheTitleScreenAndNoMenu) {
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(editor->frame().windowTitle(), "Placardo II for Windows");
    const QImage icon = editor->frame().windowIcon().pixmap(32, 32).toImage();
    // The size is asserted before the pixel is read, because pixel() needs coordinates inside the
    // image.
    ASSERT_EQ(icon.size(), QSize(32, 32)) << "the icon \"Placardo\"";
    // The mask drops the alpha byte, so the comparison is on the colour alone: black is 0.
    EXPECT_EQ(icon.pixel(1, 5) & 0xFFFFFF, 0u) << "the plate's outline";
    EXPECT_TRUE(ctx().shell.isFirstScreen);
    ASSERT_NE(ctx().windows.hWndFirstScreen, nullptr);
    EXPECT_TRUE(ctx().windows.hWndFirstScreen->isVisible());
    EXPECT_EQ(ctx().windows.hWndFirstScreen->size(), QSize(452, 310));
    EXPECT_EQ(editor->frame().AttachedMenu(), nullptr);
    EXPECT_EQ(ctx().windows.ghMenu, nullptr);
    EXPECT_FALSE(editor->frame().menuBar()->isVisible());
    EXPECT_EQ(ctx().windows.hWndDrawArea, nullptr);
    EXPECT_EQ(FieldText(ctx().sign.background), "01 White");
    EXPECT_EQ(FieldText(ctx().sign.lineFont[0]), "Arial") << "no Helvetica among the test fonts";
    EXPECT_TRUE(ctx().windows.hWndFirstScreen->TimerRunning(kTitleTimer))
        << "the paint starts the five seconds";
}

// The title screen draws its lines as the catalogue spells them (UTF-8, every letter of the
// language kept) and inside its window, in every language.
TEST(TitleScreenTest, DrawsTheTranslatedLinesWholeAndInsideTheWindow) {
    for (const char* language : {"de", "es", "fr", "pl"}) {
        // Lives for one turn of the loop, so both the painting and the expected strings below are
        // looked up while this language's catalogue exists.
        const InstalledCatalogue catalogue(language);
        // Without a loaded catalogue translate() hands back the English source text. The drawn and
        // the expected strings would then agree and the test would pass without having seen a
        // translation.
        ASSERT_TRUE(catalogue.loaded()) << language;
        RecordingSurface dc;
        PaintTitleScreen(dc, "Arial");
        std::vector<std::string> drawn;
        for (const RecordedText& text : dc.All<RecordedText>()) {
            drawn.push_back(text.text);
            // The extent depends on the selected font, so each text is measured in the font it was
            // recorded with, not in the one the painting left selected last.
            dc.SelectFont(text.font);
            EXPECT_LE(text.at.x + dc.GetTextExtent(text.text).width, kBaseWSize)
                << language << ": " << text.text;
        }
        for (const char* english : {"Signmaking", "Software", "Click Mouse to Continue"}) {
            // The expected text comes from the same context and source string that a translation
            // is keyed on, and toStdString() gives it as UTF-8, so accented letters are compared
            // byte for byte.
            const std::string said = QCoreApplication::translate("Placardo", english).toStdString();
            EXPECT_NE(std::find(drawn.begin(), drawn.end(), said), drawn.end())
                << language << ": " << said;
        }
    }
}

TEST_F(EditorTest, ClickOrKeyDismissesTheTitleScreenAndOpensTheFirstSign) {
    for (const bool byKey : {false, true}) {
        // The previous turn's editor is destroyed before Start makes the next, so the key case
        // begins with a title screen of its own.
        editor.reset();
        ASSERT_NO_FATAL_FAILURE(Start());
        // The answer is queued before the input is sent, since dismissing the title screen leads
        // to the part dialog. Row 1 of the list is what makes sign.part equal 1 below.
        dialogs.Then("TextPartDialog", [](DialogDriver& d) {
            d.Choose(dlg::kPartList, 1);
            d.Key(Qt::Key_Return);
        });
        // The reference is for sending the input only. Once the screen is dismissed
        // hWndFirstScreen is null, and title must not be used again.
        TitleScreen& title = *ctx().windows.hWndFirstScreen;
        if (byKey) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
            QApplication::sendEvent(&title, &key);
        } else {
            Press(title, 100, 100);
        }
        Settle();
        EXPECT_EQ(ctx().windows.hWndFirstScreen, nullptr);
        EXPECT_FALSE(ctx().shell.isFirstScreen);
        EXPECT_EQ(editor->frame().AttachedMenu(), ctx().windows.ghMenu.get());
        EXPECT_TRUE(editor->frame().menuBar()->isVisible());
        EXPECT_EQ(ctx().sign.part, 1) << "the insert size chosen opens";
        EXPECT_TRUE(ctx().shell.isShowControl) << "with its gallery";
        // The gallery stands in the draw area's place, so a part has been chosen but there is no
        // draw area yet.
        EXPECT_EQ(ctx().windows.hWndDrawArea, nullptr);
    }
}

// Through the top-level window, as the system delivers them: a click gives the focus by the
// widgets' policies, a key goes to the focus.
TEST_F(EditorTest, KeyAfterAClickBesideTheTitleScreenStillDismissesIt) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The client area must be larger than the 452 x 310 title screen to leave ground beside it. At
    // 700 x 500 the centred screen covers x from 124 and y from 95, so the point (5, 5) used below
    // lies outside it.
    ResizeClient(700, 500);
    editor->frame().activateWindow();
    Settle();
    QWindow& window = *editor->frame().windowHandle();
    // The event is sent to the top-level window, so the point is converted from the main window's
    // coordinates to the frame's, which also count the space above and beside the main window.
    const QPointF ground(editor->main().mapTo(&editor->frame(), QPoint(5, 5)));
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // Follows Qt's convention for mouse events: the button argument names the button that
        // changed, the buttons argument those still held, so the release carries none.
        QMouseEvent click(type, ground, window.mapToGlobal(ground), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&window, &click);
    }
    Settle();
    // Asserted, not just expected: if the click had already dismissed the screen, the key that
    // follows would prove nothing.
    ASSERT_NE(ctx().windows.hWndFirstScreen, nullptr) << "a click on the ground is no dismissal";
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(&window, &key);
    Settle();
    EXPECT_EQ(ctx().windows.hWndFirstScreen, nullptr);
}

// What is left of the title screen's five seconds, in milliseconds (a coarse timer may add up
// to 5 %); -1 when they do not run.
int TitleTimeLeft(const TitleScreen& title) {
    // The timer is found by type among the title screen's children, so no accessor is needed. A
    // missing timer and a stopped one both give -1.
    const QTimer* timer = title.findChild<QTimer*>();
    if (!timer || !timer->isActive()) return -1;
    // Checked here so that callers need only look at the time left. A timer running with another
    // interval fails the test even when its remaining time looks right.
    EXPECT_EQ(timer->interval(), 5000);
    return timer->remainingTime();
}

TEST_F(EditorTest, TitleScreenGoesByItselfFiveSecondsAfterItsPaint) {
    ASSERT_NO_FATAL_FAILURE(Start());
    TitleScreen& title = *ctx().windows.hWndFirstScreen;
    // Leaves 500 ms for the time that start-up takes after the paint. The -1 of a timer that is
    // not running fails this bound too.
    EXPECT_GT(TitleTimeLeft(title), 4500);
    // Brings the expiry about without waiting five seconds. The reference title must not be used
    // after this line.
    ASSERT_NO_FATAL_FAILURE(ExpireTimer(title, kTitleTimer));
    EXPECT_EQ(ctx().windows.hWndFirstScreen, nullptr);
    EXPECT_NE(ctx().windows.ghMenu, nullptr) << "dismissed as by a click";
}

TEST_F(EditorTest, UncoveringTheTitleScreenRestartsItsFiveSeconds) {
    ASSERT_NO_FATAL_FAILURE(Start());
    TitleScreen& title = *ctx().windows.hWndFirstScreen;
    title.SetTimer(kTitleTimer, 50);  // as if nearly five seconds had passed
    // Uncovered: the toolkit shows the kept picture again without a paint.
    QExposeEvent uncovered(QRegion(editor->frame().rect()));
    QApplication::sendEvent(editor->frame().windowHandle(), &uncovered);
    // With no paint pending, the restart checked next is owed to the expose event and not to the
    // ordinary start of the timer on painting.
    ASSERT_FALSE(title.HasPendingPaint());
    EXPECT_GT(TitleTimeLeft(title), 4500);
    // Events run for 100 ms, twice the 50 ms set above. Had the short timer survived beside the
    // restarted one, it would have fired by now and dismissed the screen.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 100) QApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_NE(ctx().windows.hWndFirstScreen, nullptr);
}

TEST_F(EditorTest, FontMenuListsTheInstalledFamiliesInOrder) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    const Menu& fonts = *ctx().windows.ghMenu->GetSubMenu(2)->GetSubMenu(0);
    const std::vector<std::string> families = InstalledFontFamilies();
    ASSERT_FALSE(families.empty());
    // Asserted because the loop uses the menu position as an index into Faces().
    ASSERT_EQ(fonts.Count(), static_cast<int>(ctx().fonts.Faces().size()));
    for (int n = 0; n < fonts.Count(); ++n) {
        EXPECT_EQ(fonts.At(n).text, ctx().fonts.Faces()[static_cast<std::size_t>(n)]);
        // A font's command id is kFirstFont plus its position, so the order of the menu and that
        // of Faces() must stay the same for an id to lead back to its font.
        EXPECT_EQ(fonts.At(n).id, cmd::kFirstFont + n);
    }
    EXPECT_EQ(fonts.At(0).text, families.front());
    EXPECT_EQ(ctx().windows.ghMenu->Find(cmd::kFontPlaceholder), nullptr)
        << "the placeholder is gone";
}

TEST_F(EditorTest, SignMenuIsLabelledInTheStoredUnitWithPartZeroChecked) {
    struct Case {
        QByteArray ini;
        const char* const* labels;
        int unitItem;
    } cases[] = {
        {QByteArray(), inchMenu, cmd::kInches},
        {"[View]\nIsInch=0\n", metricMenu, cmd::kMetric},
        {"[View]\nIsInch=x\n", metricMenu, cmd::kMetric},  // not a number reads as 0
        // Any other number is inches, for the menu as for every field that shows a measure.
        {"[View]\nIsInch=2\n", inchMenu, cmd::kInches},
    };
    for (const Case& c : cases) {
        editor.reset();
        // Removes the settings of the case before, so that the first case's empty text means
        // defaults and the others read just their own line.
        QFile::remove(SettingsFile());
        ASSERT_NO_FATAL_FAILURE(Start(c.ini));
        // The title screen sets the labels; look before the first part is chosen.
        ctx().windows.hWndFirstScreen->Dismiss();
        const Menu& sign = SignMenu(ctx());
        // The part labels, then the parts of one's own (none yet) between two separators.
        ASSERT_EQ(sign.Count(), 19);
        EXPECT_TRUE(sign.At(16).separator);
        EXPECT_TRUE(sign.At(17).separator);
        EXPECT_EQ(sign.At(18).id, cmd::kCustomParts);
        // Ids are counted apart from positions because a separator takes a position but no id.
        // With a separator at position p, the label at p + 1 has the id that follows the one at p
        // - 1.
        int id = cmd::kFirstPart;
        for (int pos = 0; pos < 16; ++pos) {
            if (std::string_view(c.labels[pos]) == "SEPARATOR") {
                EXPECT_TRUE(sign.At(pos).separator);
                continue;
            }
            EXPECT_EQ(sign.At(pos).text, c.labels[pos]);
            EXPECT_EQ(sign.At(pos).id, id);
            // The check mark belongs to part zero alone, so this also fails when a second part is
            // checked.
            EXPECT_EQ(sign.At(pos).checked, id == cmd::kFirstPart) << c.labels[pos];
            ++id;
        }
        EXPECT_TRUE(ctx().windows.ghMenu->Find(c.unitItem)->checked);
        // The two unit items exclude each other: the one that does not match the stored unit must
        // be unchecked.
        EXPECT_FALSE(
            ctx()
                .windows.ghMenu->Find(c.unitItem == cmd::kInches ? cmd::kMetric : cmd::kInches)
                ->checked);
        Settle();
    }
}

TEST_F(EditorTest, ResizingWithTheTitleScreenUpOnlyCentresIt) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ResizeClient(700, 500);
    // The spare room is halved on each axis: (700 - 452) / 2 = 124 and (500 - 310) / 2 = 95.
    EXPECT_EQ(ctx().windows.hWndFirstScreen->geometry(),
              QRect((700 - 452) / 2, (500 - 310) / 2, 452, 310));
    EXPECT_EQ(ctx().shell.globalScale, 1.0f);
    // Plain centring would give (300 - 452) / 2 = -76 and (200 - 310) / 2 = -55; both offsets are
    // held at 0 so that the screen's top left corner stays in view.
    ResizeClient(300, 200);
    EXPECT_EQ(ctx().windows.hWndFirstScreen->pos(), QPoint(0, 0)) << "too small: at 0, clipped";
    EXPECT_EQ(ctx().shell.globalScale, 1.0f);
}

TEST(FitTest, ScaleStartsFromTheWidthAndStepsDownUntilTheAreaFits) {
    // A constant text height makes the room easy to work out: the client height less four text
    // lines and 4 pixels, so 300 gives 300 - 40 - 4 = 256.
    const auto tenPixels = [](float) { return 10; };
    struct Case {
        int part, width, height;
        float expected;
    } cases[] = {
        {0, 904, 300, 2.0f},   // 172 high, room 256
        {0, 904, 150, 1.2f},   // 2.0 .. 1.3 are too high for room 106; 1.2 gives 103
        {0, 904, 20, 2.0f},    // negative room wraps as an unsigned number: no loop
        {1, 452, 310, 1.0f},   // PLS44 at 1.0 is 221 high, room 266
        {1, 452, 200, 0.7f},   // room 156: 221, 199, 177, then 154
        {0, 90, 10, 0.1991f},  // cannot fit: stops at the last positive step
    };
    for (const Case& c : cases) {
        // The first try is the width over 452, so 904 gives 2.0, and each step takes off 0.1 until
        // the part's height fits the room. For part 1 at 452 x 200 that is 1.0, 0.9, 0.8, then
        // 0.7, where 154 is within 156.
        const float g = FitGlobalScale(c.part, c.width, c.height, 1.0f, tenPixels);
        EXPECT_NEAR(g, c.expected, 1e-4) << c.part << " " << c.width << "x" << c.height;
    }
}

TEST(FitTest, TextHeightIsMeasuredWithTheScaleBeforeTheResizeFirst) {
    std::vector<float> asked;
    // The size is chosen so that the scale has to step down: 2.0 is too high for 150 pixels, so
    // the text height is asked for more than once.
    FitGlobalScale(0, 904, 150, 0.5f, [&](float g) {
        asked.push_back(g);
        return 10;
    });
    ASSERT_GE(asked.size(), 2u);
    // The first question still uses the scale from before the resize, 0.5, and not the 2.0 that
    // the new width suggests.
    EXPECT_EQ(asked[0], 0.5f);
    // After the first step the text is measured with the scale being tried, 2.0 - 0.1 = 1.9.
    EXPECT_NEAR(asked[1], 1.9f, 1e-5);
}

TEST_F(EditorTest, ResizingFitsAndCentresTheDrawArea) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    ASSERT_NO_FATAL_FAILURE(ChooseFormat(9));
    // The sizes vary the width and the height separately, and the last one is narrower than the
    // base width of 452, so its scale must come out below 1.
    for (const QSize client : {QSize(904, 500), QSize(600, 160), QSize(300, 400)}) {
        ResizeClient(client.width(), client.height());
        const ShellState& s = ctx().shell;
        ASSERT_EQ(s.clientWidth, client.width());
        const float g = s.globalScale;
        const int textH = ReadoutTextHeight(g);
        // The rule that the fit has to keep: two lines of readout above and two below would still
        // have room. The text height is taken at the final scale, the one in force when the area
        // is shown.
        EXPECT_LE(s.areaHeight, s.clientHeight - 4 * textH - 4);
        // The area's width follows from the part and the scale, not from the client width, so it
        // can be narrower than the client when the height forced the scale down.
        EXPECT_EQ(s.areaWidth, InchesToPixels(PartWidth(0), 0, g));
        const QRect area = ctx().windows.hWndDrawArea->geometry();
        EXPECT_EQ(area,
                  QRect(CentreOffset(s.clientWidth, s.areaWidth),
                        CentreOffset(s.clientHeight, s.areaHeight), s.areaWidth, s.areaHeight));
    }
    // Going back to the first size must give the first scale again, 904 / 452 = 2.0. The fit
    // starts from the width each time, so the small sizes in between leave no trace.
    ResizeClient(904, 500);
    EXPECT_FLOAT_EQ(ctx().shell.globalScale, 2.0f);
}

TEST_F(EditorTest, PartCommandOpensTheAreaAtTheCurrentScaleInTheSignState) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    ResizeClient(904, 600);
    // Taken before the command, to show below that opening a part leaves the scale as the last
    // resize set it.
    const float g = ctx().shell.globalScale;
    editor->main().SendCommand(cmd::kFirstPart + 1);
    ASSERT_NO_FATAL_FAILURE(ChooseFormat(9));  // the empty format
    EXPECT_EQ(ctx().sign.part, 1);
    EXPECT_EQ(ctx().shell.partSelect, 1);
    EXPECT_EQ(ctx().shell.globalScale, g) << "no new fit until the next resize";
    // Part 1 is 4.1 inches on both sides, so the area is square at whatever scale is current.
    EXPECT_EQ(ctx().windows.hWndDrawArea->size(),
              QSize(InchesToPixels(4.1f, 1, g), InchesToPixels(4.1f, 1, g)));
    const Menu& menu = *ctx().windows.ghMenu;
    EXPECT_FALSE(SignMenu(ctx()).At(0).checked);
    EXPECT_TRUE(SignMenu(ctx()).At(1).checked);
    for (int pos : {0, 1, 2, 3, 4, 5}) EXPECT_FALSE(menu.At(pos).grayed) << pos;
    // An opened empty format has nothing selected to cut or copy and nothing to undo, so these
    // items stay grey while printing, saving and closing are available.
    for (int id : {cmd::kCut, cmd::kPaste, cmd::kUndo, cmd::kEditAll, cmd::kForeground})
        EXPECT_TRUE(menu.Find(id)->grayed) << id;
    EXPECT_TRUE(menu.Find(cmd::kCopy)->grayed) << "&Copy";
    for (int id : {cmd::kPrint, cmd::kSave, cmd::kClose}) EXPECT_FALSE(menu.Find(id)->grayed) << id;

    editor->main().SendCommand(cmd::kClose);
    Settle();
    EXPECT_EQ(ctx().windows.hWndDrawArea, nullptr);
    // Closing greys these popups as a whole. The sign menu at position 3 is left out of the list,
    // as it is the way to open the next part.
    for (int pos : {1, 2, 4, 5}) EXPECT_TRUE(menu.At(pos).grayed) << pos;
    for (int id : {cmd::kCloseBatch, cmd::kSaveBatch, cmd::kSaveBatchAs, cmd::kSave, cmd::kPrint,
                   cmd::kClose})
        EXPECT_TRUE(menu.Find(id)->grayed) << id;
    // Printing a batch does not depend on an open sign, so it outlives the close.
    EXPECT_FALSE(menu.Find(cmd::kPrintBatch)->grayed);
}

TEST_F(EditorTest, LargerPartWithoutResizeKeepsTheScaleAndStartsAtTheEdge) {
    ASSERT_NO_FATAL_FAILURE(OpenPartSixAtScaleOne());
    ResizeClient(452, 150);
    ASSERT_EQ(ctx().shell.globalScale, 1.0f);
    editor->main().SendCommand(cmd::kFirstPart + 1);  // 221 x 221 at scale 1
    ASSERT_NO_FATAL_FAILURE(ChooseFormat(9));
    EXPECT_EQ(ctx().shell.globalScale, 1.0f);
    // The width is centred, (452 - 221) / 2 = 115 in whole pixels. The height of 221 exceeds the
    // client's 150, and the negative offset is replaced by 0.
    EXPECT_EQ(ctx().windows.hWndDrawArea->geometry(), QRect((452 - 221) / 2, 0, 221, 221));
}

TEST_F(EditorTest, MenuBarItemsReachTheCommandTable) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    // Finds an item by its popup's and its own exact text, tab and size label included, and
    // returns null when either is missing. Callers look items up again after a unit switch,
    // because the old label no longer matches.
    auto item = [&](const QString& popup, const QString& text) -> QAction* {
        for (QAction* top : editor->frame().menuBar()->actions())
            if (top->text() == popup) {
                // Announces the popup as if the user were opening it, so that whatever is
                // refreshed at that moment is up to date before the actions are read.
                Q_EMIT top->menu()->aboutToShow();
                for (QAction* a : top->menu()->actions())
                    if (a->text() == text) return a;
            }
        return nullptr;
    };
    QAction* pls44 = item("&Sign", "PLS44\t(4\" x 4\")");
    ASSERT_NE(pls44, nullptr);
    pls44->trigger();
    Settle();
    EXPECT_EQ(ctx().sign.part, 1);
    QAction* metric = item("&View", "&Metric");
    ASSERT_NE(metric, nullptr);
    metric->trigger();
    Settle();
    EXPECT_FALSE(ctx().shell.IsInch);
    ASSERT_NE(item("&Sign", "PLS44\t(102mm x 102mm)"), nullptr) << "the bar shows the new labels";
    EXPECT_TRUE(item("&Sign", "PLS44\t(102mm x 102mm)")->isChecked());
    EXPECT_FALSE(item("&Edit", "Cu&t")->isEnabled());
}

TEST_F(EditorTest, UnitSwitchRelabelsChecksAndStoresTheUnit) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    editor->main().SendCommand(cmd::kMetric);
    EXPECT_FALSE(ctx().shell.IsInch);
    EXPECT_EQ(SignMenu(ctx()).At(8).text, "PLMS18\t(25mm x 203mm)");
    EXPECT_TRUE(ctx().windows.ghMenu->Find(cmd::kMetric)->checked);
    EXPECT_FALSE(ctx().windows.ghMenu->Find(cmd::kInches)->checked);
    EXPECT_TRUE(SignMenu(ctx()).At(0).checked);
    // Destroying the editor and starting another without new settings text leaves the stored file
    // as the one source of the unit.
    editor.reset();
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_FALSE(ctx().shell.IsInch) << "read back at the next start";
}

// A program directory that is a file, or a full disk: the unit still switches, the old file stays
// whole, and the user hears of it once, not at every switch.
TEST_F(EditorTest, ASettingsFileThatCannotBeWrittenIsSaidOnce) {
    const QByteArray old = "[View]\nIsInch=1\n";
    // Creates an empty plain file; the temporary QFile closes it at the end of the statement. A
    // path below it cannot be opened, since a file is used where a directory is needed.
    QFile(dir.filePath("file")).open(QIODevice::WriteOnly);
    test::SmallDisk disk;
    struct Case {
        QString path;
        const char* reason;
    } cases[] = {
        {dir.filePath("file/Placardo.ini"), "Not a directory"},
        {QString::fromStdString(disk.path("Placardo.ini")), "No space left on device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // Only the case on the small disk needs preparing. The old settings are written first and
        // the disk filled afterwards, so there is a file whose survival can be checked.
        if (c.path.startsWith(QString::fromStdString(disk.path("")))) {
            PLACARDO_NEED_DISK(disk);
            QFile f(c.path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(old);
            f.close();
            disk.Fill();
        }
        boxes.shown.clear();
        // The path has to be in place before Start, which reads the settings.
        settingsPath = c.path;
        editor.reset();
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_NO_FATAL_FAILURE(Dismiss());
        // Three switches mean three attempts to store the unit, against the one box expected
        // below. The last is metric, so IsInch must end up false although nothing could be
        // written.
        for (const int id : {cmd::kMetric, cmd::kInches, cmd::kMetric})
            editor->main().SendCommand(id);
        EXPECT_FALSE(ctx().shell.IsInch);
        // The folder that cannot hold the settings cannot hold a working file either: that is
        // said at the start, in a box of its own.
        std::vector<BoxRequest> ini;
        // Boxes are told apart by their caption, so the one about the working file does not enter
        // the count.
        std::copy_if(boxes.shown.begin(), boxes.shown.end(), std::back_inserter(ini),
                     [](const BoxRequest& r) { return r.caption == "Placardo.ini"; });
        ASSERT_EQ(ini.size(), 1u);
        EXPECT_NE(ini[0].text.find(c.reason), std::string::npos) << ini[0].text;
        QFile f(c.path);
        // On the full disk the old text must be read back unchanged. Under the plain file there is
        // nothing to open, so both sides are empty.
        EXPECT_EQ(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(),
                  f.exists() ? old : QByteArray());
    }
}

TEST_F(EditorTest, UnknownCommandIdsAreIgnored) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    // A copy, so that the sign after the command is compared with its state before. The serialized
    // forms are compared, which covers the stored record in one step.
    const Sign before = ctx().sign;
    editor->main().SendCommand(9999);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(SerializeSign(ctx().sign), SerializeSign(before));
}

TEST_F(EditorTest, DeferredTimerSendsItsCommandOnce) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(Dismiss());
    ctx().shell.timerCommand = cmd::kCustomLoaded;
    // Set by hand so that its clearing shows that the command ran. The command id is also set
    // before the timer starts, since the timer's handler reads it.
    ctx().shell.isShowControl = true;
    editor->main().SetTimer(kDeferredTimer, 10);
    // 100 ms is ten times the timer's interval, time enough for repeated firing to show. That the
    // timer no longer runs afterwards is what makes it a single shot.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 100) QApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_FALSE(ctx().shell.isShowControl) << "the loaded template's command ran";
    EXPECT_FALSE(editor->main().TimerRunning(kDeferredTimer));
}

}  // namespace
}  // namespace placardo::test
