// Sign > Custom Parts...: a part defined in the dialog, its sheet drawn as it is typed and
// layouts that cannot print refused; the part then opened as the built-in ones are; and a batch
// whose sign is on a part this computer lacks, refused rather than shown on another's layout.

#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <numeric>

#include "editor/editor_dialogs.h"
#include "editor/main_frame.h"
#include "editor/menu_states.h"
#include "model/parts.h"
#include "model/sign_check.h"
#include "model/sign_record.h"
#include "model/text_codec.h"
#include "platform/frame_window.h"
#include "platform/recording_surface.h"
#include "resources/command_ids.h"
#include "tests/batch/batch_fixture.h"
#include "tests/editor/batch_editor_fixture.h"

namespace placardo::test {
namespace {

using namespace dlg;

// The pixels of the inserts' outlines and numbers in the dialog as drawn.
int InsertPixels(const DialogDriver& d) {
    const QImage image = d.Picture();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == qRgb(0, 0, 160);
    return n;
}

class CustomPartsTest : public BatchEditorTest {
protected:
    void SetUp() override {
        qputenv("PLACARDO_HOME", home.path().toUtf8());
        BatchEditorTest::SetUp();
    }
    void TearDown() override {
        SetCustomParts({});
        qunsetenv("PLACARDO_HOME");
    }
    // A part file written as another program would, behind the editor's back.
    void WritePart(int number, const std::string& text) const {
        QDir().mkpath(home.filePath("parts"));
        QFile f(home.filePath(QStringLiteral("parts/part-%1.txt").arg(number)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.data(), static_cast<qint64>(text.size()));
    }
    static std::string Card(const std::string& name) {
        return "name = " + name +
               "\npaper = a4\ninsert = 90x55mm\ngrid = 2x5\norigin = "
               "15,11mm\nstep = 95,55mm\n";
    }
    // The Sign menu opened on the bar, as a click opens it; its items as the bar shows them.
    QMenu* OpenSignMenu() {
        for (QAction* top : editor->frame().menuBar()->actions())
            if (top->text() == "&Sign") {
                Q_EMIT top->menu()->aboutToShow();
                return top->menu();
            }
        ADD_FAILURE() << "no Sign menu";
        return nullptr;
    }
    const Menu& SignMenu() { return *ctx().windows.ghMenu->GetSubMenu(kSignMenuPosition); }
    // The ids of the Sign menu's user part items and which of them is checked (-1 for none).
    std::pair<std::vector<int>, int> UserItems() {
        std::vector<int> ids;
        int checked = -1;
        for (int n = 0; n < SignMenu().Count(); ++n) {
            const Menu::Item& item = SignMenu().At(n);
            if (item.id < cmd::kFirstCustomPartItem || item.id > cmd::kLastCustomPartItem) continue;
            ids.push_back(item.id);
            if (item.checked) checked = item.id;
        }
        return {ids, checked};
    }
    QTemporaryDir home;
};

// The user's parts are items of the Sign menu after the built-in ones, found when the menu
// opens on a library another program changed, and each opens its part as a built-in item does:
// checked, a step UnDo takes back, relabelled with the unit, gone when the part is removed.
TEST_F(CustomPartsTest, TheSignMenuListsTheUserPartsAndOpensThem) {
    const Menu& sign = SignMenu();
    const int builtIn = sign.Count();
    WritePart(13, Card("A4 cards"));
    WritePart(15, Card("Tom & Jerry") + "radius = 3mm\n");
    QMenu* shown = OpenSignMenu();
    ASSERT_EQ(sign.Count(), builtIn + 2);
    EXPECT_EQ(sign.At(17).text, "A4 cards\t(2.165\" x 3.543\")");
    EXPECT_EQ(sign.At(18).text, "Tom && Jerry\t(2.165\" x 3.543\")");
    EXPECT_TRUE(sign.At(16).separator);
    EXPECT_TRUE(sign.At(19).separator);
    EXPECT_EQ(UserItems(), std::make_pair(std::vector<int>{1200, 1201}, -1));
    QAction* jerry = nullptr;
    for (QAction* a : shown->actions())
        if (a->text() == "Tom && Jerry\t(2.165\" x 3.543\")") jerry = a;
    ASSERT_NE(jerry, nullptr) << "the bar shows the items the model lists";
    jerry->trigger();
    Settle();
    EXPECT_EQ(ctx().sign.part, 15);
    EXPECT_TRUE(ctx().shell.isShowControl) << "a part not shown before starts from its gallery";
    EXPECT_EQ(UserItems().second, cmd::kFirstCustomPartItem + 1);
    EXPECT_FALSE(sign.Find(cmd::kFirstPart)->checked);
    ChooseFormat(0);

    Send(cmd::kFirstPart + 1);
    EXPECT_EQ(UserItems().second, -1);
    EXPECT_TRUE(sign.Find(cmd::kFirstPart + 1)->checked);
    Send(cmd::kUndo);
    EXPECT_EQ(ctx().sign.part, 15);
    EXPECT_EQ(ctx().shell.areaWidth, InchesToPixels(PartWidth(15), 15, ctx().shell.globalScale))
        << "the draw area of the part UnDo went back to";
    EXPECT_EQ(UserItems().second, cmd::kFirstCustomPartItem + 1);
    Send(cmd::kMetric);
    EXPECT_EQ(sign.Find(cmd::kFirstCustomPartItem)->text, "A4 cards\t(55mm x 90mm)");

    // Removed in Custom Parts...: the menu follows at once, and the stale id opens nothing.
    dialogs.Then("CustomPartsDialog", [](DialogDriver& d) {
        d.Choose(kPartsList, 0);
        d.Click(kPartsRemove);
        d.Click(kPartsClose);
    });
    Send(cmd::kCustomParts);
    ExpectAllDialogsScripted();
    EXPECT_EQ(UserItems(), std::make_pair(std::vector<int>{1200}, 1200));
    EXPECT_EQ(sign.Find(cmd::kFirstCustomPartItem)->text, "Tom && Jerry\t(55mm x 90mm)");
    Send(cmd::kFirstPart + 4);
    Send(cmd::kFirstCustomPartItem + 1);
    EXPECT_EQ(ctx().sign.part, 4);
    EXPECT_EQ(TakeShown(), std::vector<std::string>{});
}

// A library of more parts than the items' ids lists its first hundred by number, holes left by
// removed parts closed up; the rest open through Custom Parts..., with no item checked.
TEST_F(CustomPartsTest, TheMenuListsTheFirstHundredPartsOfALargerLibrary) {
    for (int n = 13; n < 13 + 105; ++n) WritePart(n, Card("Sheet " + std::to_string(n)));
    OpenSignMenu();
    std::vector<int> ids(100);
    std::iota(ids.begin(), ids.end(), cmd::kFirstCustomPartItem);
    EXPECT_EQ(UserItems().first, ids);
    EXPECT_EQ(SignMenu().Find(cmd::kLastCustomPartItem)->text.substr(0, 10), "Sheet 112\t");
    EXPECT_EQ(SignMenu().At(SignMenu().Count() - 1).id, cmd::kCustomParts);
    std::string error;
    ASSERT_TRUE(RemovePart(PartFolder(), "Sheet 20", error)) << error;
    OpenSignMenu();
    EXPECT_EQ(UserItems().first, ids);
    EXPECT_EQ(SignMenu().Find(cmd::kFirstCustomPartItem + 7)->text.substr(0, 9), "Sheet 21\t");
    EXPECT_EQ(SignMenu().Find(cmd::kLastCustomPartItem)->text.substr(0, 10), "Sheet 113\t");
    dialogs.Then("CustomPartsDialog", [](DialogDriver& d) {
        ASSERT_EQ(d.Count(kPartsList), 104);
        d.Choose(kPartsList, 103);
        d.Click(kPartsNewSign);
    });
    Send(cmd::kCustomParts);
    ExpectAllDialogsScripted();
    EXPECT_EQ(ctx().sign.part, 117);
    EXPECT_EQ(UserItems().second, -1);
}

TEST_F(CustomPartsTest, ADialogPartIsDrawnCheckedKeptAndOpened) {
    Send(cmd::kMetric);
    dialogs.Then("CustomPartsDialog", [&](DialogDriver& d) {
        // A fresh definition: A4, ten business cards.
        EXPECT_EQ(d.Text(kPartsStatus), "10 positions of 90mm x 55mm on the sheet.");
        d.Type(kPartsName, "A4 cards");
        d.Type(kPartsStep, "85,55mm");
        EXPECT_EQ(d.Text(kPartsStatus),
                  "Cannot print: position 2 (at 100,11 mm) overlaps position 1 (at 15,11 mm): the "
                  "inserts are 90 x 55 mm.");
        d.Click(kPartsAdd);
        EXPECT_EQ(InsertPixels(d), 0);
        ASSERT_EQ(TakeShown().size(), 1u) << "the refusal";
        EXPECT_EQ(d.Count(kPartsList), 0);
        d.Type(kPartsStep, "95,55mm");
        d.Type(kPartsGrid, "2x6");
        EXPECT_NE(d.Text(kPartsStatus).find("position 11 (at 15,286 mm) leaves the paper"),
                  std::string::npos);
        d.Type(kPartsGrid, "2x5");
        // The sheet as typed: drawn while it prints, not while it cannot.
        EXPECT_GT(InsertPixels(d), 500);
        d.Type(kPartsInsert, "0x55mm");
        EXPECT_EQ(InsertPixels(d), 0);
        d.Type(kPartsInsert, "90x55mm");
        d.Click(kPartsAdd);
        EXPECT_EQ(TakeShown(), std::vector<std::string>{});
        ASSERT_EQ(d.Count(kPartsList), 1);
        EXPECT_EQ(d.ItemText(kPartsList, 0), "13  A4 cards");
        d.Click(kPartsAdd);
        EXPECT_NE(TakeShown().at(0).find("there is a part named 'A4 cards' already"),
                  std::string::npos);
        d.Choose(kPartsList, 0);
        d.Click(kPartsNewSign);
    });
    Send(cmd::kCustomParts);
    ExpectAllDialogsScripted();
    EXPECT_TRUE(QFile::exists(home.filePath("parts/part-13.txt")));
    EXPECT_EQ(ctx().sign.part, 13);
    EXPECT_EQ(ctx().shell.areaWidth, InchesToPixels(PartWidth(13), 13, ctx().shell.globalScale));
    // A part not shown before starts from its gallery: the generic designs scaled to it.
    EXPECT_TRUE(ctx().shell.isShowControl);
    ChooseFormat(2);
    EXPECT_EQ(ctx().sign.part, 13);
    EXPECT_EQ(std::string(FieldText(ctx().sign.lineText[0])), "301");
    EXPECT_EQ(std::string(FieldText(ctx().sign.lineText[1])), "Susan Miller");
    Settle();
    EXPECT_EQ(ctx().shell.szPartSize, "55mm x 90mm");

    // Select Insert Size offers it after the built-in parts.
    dialogs.Then("TextPartDialog", [](DialogDriver& d) {
        ASSERT_EQ(d.Count(kPartList), 14);
        EXPECT_EQ(d.ItemText(kPartList, 13), "A4 cards     (55mm x 90mm)");
        d.Choose(kPartList, 1);
        d.Click(kPartOk);
    });
    EXPECT_EQ(RunTextPartDialog(ctx(), nullptr), 1);
    EXPECT_EQ(ctx().shell.partSelect, 1);
}

// A part file that cannot be read is told over the window at the start, naming the file and
// why, and only once however often the menu opens; a file broken anew is told then. Every such
// file stays as it was and keeps its number from new parts.
TEST_F(CustomPartsTest, PartFilesThatCannotBeReadAreToldOnceAndKept) {
    const QString parts = home.filePath("parts");
    WritePart(13, Card("Cards"));
    WritePart(14, "name = Odd\ncolour = red\n");
    WritePart(15, "name = Flat\npaper = a4\ninsert = 0x55mm\ngrid = 1x1\n");
    WritePart(16, Card("Big") + std::string(70000, '#') + "\n");
    const std::string elsewhere = home.filePath("elsewhere.txt").toStdString();
    {
        QFile f(QString::fromStdString(elsewhere));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(Card("Linked")));
    }
    ASSERT_EQ(::symlink(elsewhere.c_str(), (parts + "/part-17.txt").toUtf8().constData()), 0);
    ASSERT_EQ(::mkfifo((parts + "/part-18.txt").toUtf8().constData(), 0600), 0);
    QDir().mkpath(parts + "/part-19.txt");
    const auto bytes = [&](int n) {
        QFile f(parts + QStringLiteral("/part-%1.txt").arg(n));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray big = bytes(16);

    editor.reset();
    ASSERT_NO_FATAL_FAILURE(Start());
    std::vector<std::string> shown = TakeShown();
    ASSERT_EQ(shown.size(), 1u);
    const std::string& told = shown[0];
    const std::string folder = parts.toStdString();
    const std::string named = "'" + folder + "/";
    for (const std::string& says : std::vector<std::string>{
             "part-14.txt': line 2 is no \"key = value\" of a part: colour = red.",
             "part-15.txt': insert = 0x55mm: an insert's width and height are above 0.",
             "part-16.txt': " + std::to_string(Card("Big").size() + 70001) +
                 " bytes, more than a part file may hold (65536).",
             std::string("part-17.txt': a link, which the part library does not follow."),
             std::string("part-18.txt': not a regular file."),
             std::string("part-19.txt': is a directory, not a part file."),
         })
        EXPECT_NE(told.find(named + says), std::string::npos) << says << "\n" << told;
    EXPECT_EQ(told.find(folder + "/part-16.txt': '"), std::string::npos) << "named once";
    EXPECT_EQ(told.find("part-13.txt"), std::string::npos);

    ASSERT_NO_FATAL_FAILURE(Dismiss());
    OpenSignMenu();
    OpenSignMenu();
    Settle();
    EXPECT_EQ(TakeShown(), std::vector<std::string>{});
    EXPECT_EQ(UserItems().first, std::vector<int>{cmd::kFirstCustomPartItem});

    // Broken otherwise, and another one mended: told and listed at the next opening.
    WritePart(14, "name = Odd\npaper = b5\n");
    WritePart(15, Card("Flat"));
    OpenSignMenu();
    Settle();
    shown = TakeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("part-14.txt': paper = b5: give the unit at the end"),
              std::string::npos)
        << shown[0];
    EXPECT_EQ(shown[0].find("part-16.txt"), std::string::npos) << "told already";
    EXPECT_EQ(UserItems().first, (std::vector<int>{1200, 1201}));
    EXPECT_EQ(SignMenu().Find(1201)->text.substr(0, 5), "Flat\t");

    // A new part passes over every number a file holds, broken or not.
    dialogs.Then("CustomPartsDialog", [](DialogDriver& d) {
        d.Type(kPartsName, "Fresh");
        d.Click(kPartsAdd);
        EXPECT_EQ(d.ItemText(kPartsList, 2), "20  Fresh");
        d.Click(kPartsClose);
    });
    Send(cmd::kCustomParts);
    ExpectAllDialogsScripted();
    EXPECT_EQ(TakeShown(), std::vector<std::string>{}) << "nothing new to tell";
    EXPECT_EQ(bytes(16), big);
    EXPECT_EQ(bytes(14), QByteArray("name = Odd\npaper = b5\n"));
    EXPECT_TRUE(QFileInfo(parts + "/part-17.txt").isSymLink());
    EXPECT_TRUE(QFileInfo(parts + "/part-19.txt").isDir());
}

// The drawing rounds the inserts' corners as the test sheet and the preview do: each insert an
// outline through its rounded corners, in the place and size of the square one.
TEST_F(CustomPartsTest, TheDrawingRoundsTheInsertsCorners) {
    dialogs.Then("CustomPartsDialog", [&](DialogDriver& d) {
        RecordingSurface square;
        d.dialog().PaintItem(kPartsSheet, square);
        const auto rectangles = square.All<RecordedRectangle>();
        ASSERT_EQ(rectangles.size(), 11u) << "the paper and ten inserts";
        EXPECT_TRUE(square.All<RecordedPolygon>().empty());
        d.Type(kPartsRadius, "4mm");
        RecordingSurface rounded;
        d.dialog().PaintItem(kPartsSheet, rounded);
        const auto outlines = rounded.All<RecordedPolygon>();
        ASSERT_EQ(outlines.size(), 10u);
        EXPECT_EQ(rounded.All<RecordedRectangle>().size(), 1u) << "the paper";
        for (std::size_t n = 0; n < outlines.size(); ++n) {
            const std::vector<DevicePoint>& p = outlines[n].points;
            DeviceRect box{p[0].x, p[0].y, p[0].x, p[0].y};
            for (const DevicePoint q : p)
                box = {std::min(box.left, q.x), std::min(box.top, q.y), std::max(box.right, q.x),
                       std::max(box.bottom, q.y)};
            EXPECT_EQ(box, rectangles[n + 1].rect) << n;
            EXPECT_EQ(std::count(p.begin(), p.end(), DevicePoint{box.left, box.top}), 0)
                << "the corner is cut";
            EXPECT_EQ(outlines[n].pen.color, rectangles[n + 1].pen.color);
        }
        d.Click(kPartsClose);
    });
    Send(cmd::kCustomParts);
    ExpectAllDialogsScripted();
}

// A gLabels template fills the fields, which are then added as typed ones are; one of another
// shape is refused with the reason and leaves the fields alone.
TEST_F(CustomPartsTest, AGlabelsTemplateFillsTheFields) {
    dialogs.Then("CustomPartsDialog", [&](DialogDriver& d) {
        d.Type(kPartsGlabelsFile, PLACARDO_TEST_DATA "/glabels/testco-sheets.xml");
        d.Type(kPartsGlabelsTemplate, "Testco CD2");
        d.Click(kPartsGlabelsRead);
        const std::vector<std::string> shown = TakeShown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NE(shown[0].find("is a label of another shape (cd)"), std::string::npos);
        EXPECT_EQ(d.Text(kPartsPaper), "a4");
        d.Type(kPartsGlabelsTemplate, "testco r10");
        d.Click(kPartsGlabelsRead);
        EXPECT_EQ(d.Text(kPartsName), "Testco R10");
        EXPECT_EQ(d.Text(kPartsPaper), "letter");
        EXPECT_EQ(d.Text(kPartsGrid), "2x5");
        EXPECT_EQ(d.Text(kPartsRadius), "3.175mm");
        EXPECT_EQ(d.Text(kPartsStatus), "10 positions of 3.5\" x 2\" on the sheet.");
        d.Click(kPartsAdd);
        EXPECT_EQ(d.ItemText(kPartsList, 0), "13  Testco R10");
        d.Click(kPartsClose);
    });
    Send(cmd::kCustomParts);
    ExpectAllDialogsScripted();
    EXPECT_EQ(PartCode(13), "Testco R10");
}

TEST_F(CustomPartsTest, ABatchOnAPartThisComputerLacksIsNotOpened) {
    Sign sign = Numbered(1);
    sign.part = 14;
    const SignBytes bytes = SerializeSign(sign);
    QFile file(QString::fromStdString(Path("elsewhere.plb")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    file.close();
    OpenBatch("elsewhere.plb");
    const std::vector<std::string> shown = TakeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("The batch cannot be opened: its first sign's part is 14, a part of "
                            "one's own that this computer's part library does not hold"),
              std::string::npos)
        << shown[0];
    EXPECT_EQ(ctx().shell.batchMode, BatchMode::Single);
    EXPECT_NE(ctx().sign.part, 14);
}

}  // namespace
}  // namespace placardo::test
