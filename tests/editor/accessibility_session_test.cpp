// The editor as a screen reader finds it: the program under Xvfb with its own session bus and
// accessibility bus, its tree walked through AT-SPI (tests/editor/atspi_tree.py, pyatspi): the
// sign's elements and read-outs, the gallery's previews and their Press action, a dialog's
// labelled fields.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QSet>
#include <QTemporaryDir>
#include <memory>

#include "editor/editor.h"
#include "tests/editor/display_session.h"

namespace placardo::test {
namespace {

// Starts the editor as a process of its own on a virtual display and checks the accessible tree it
// shows to other programs. SetUp builds one environment step by step, and a process sees just what
// was set before it started, so the session bus comes first, then the display, the accessibility
// launcher and at last the editor. The tests then poll the tree through an external script and
// search the JSON nodes it prints by role, name and path. The limit here, 20 seconds in
// milliseconds, bounds such a poll.
constexpr int kWaitMs = 20000;
const QString kTreeScript = QStringLiteral(PLACARDO_TESTS_DIR "/editor/atspi_tree.py");

class AccessibilitySessionTest : public ::testing::Test, protected DisplaySession {
protected:
    void SetUp() override {
        ASSERT_TRUE(PrepareSession());
        // A session bus of the test's own, which says its address on the descriptor given.
        bus = std::make_unique<Background>(
            QStringLiteral("dbus-daemon"),
            QStringList{QStringLiteral("--session"), QStringLiteral("--nofork"),
                        QStringLiteral("--print-address=1")},
            env);
        QString address;
        // The address can arrive in pieces, so what was read is gathered until the line end shows
        // that it is complete.
        ASSERT_TRUE(WaitFor([&] {
            bus->process().waitForReadyRead(100);
            address += QString::fromUtf8(bus->process().readAllStandardOutput());
            return address.endsWith(u'\n');
        }));
        // The line end that closed the wait is not part of the address and must not reach the
        // programs that inherit it.
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address.trimmed());
        xvfb = std::make_unique<XvfbDisplay>(env);
        ASSERT_TRUE(xvfb->Ready());
        env.insert(QStringLiteral("DISPLAY"), xvfb->Name());
        // By now the environment holds both the bus address and the display, and the launcher
        // inherits them.
        atspi =
            std::make_unique<Background>(QStringLiteral("/usr/libexec/at-spi-bus-launcher"),
                                         QStringList{QStringLiteral("--launch-immediately")}, env);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // Without this Qt waits for the desktop to report assistive technology before it exposes
        // its tree.
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    }

    // Kept out of SetUp so that a test can first make the file it passes as an argument.
    void StartEditor(const QStringList& arguments = {}) {
        editor = std::make_unique<Background>(QStringLiteral(PLACARDO_EDITOR), arguments, env);
    }
    // The editor's tree as the script walks it: a node a line.
    std::vector<QJsonObject> Tree() {
        std::vector<QJsonObject> nodes;
        const auto out = Output(QStringLiteral("/usr/bin/python3"),
                                {kTreeScript, QStringLiteral("placardo")}, env);
        // A failed run of the script gives an empty list, like a tree without nodes, so a poll
        // tries again while the editor is still starting.
        if (!out) return nodes;
        for (const QString& line : out->split(u'\n', Qt::SkipEmptyParts))
            nodes.push_back(QJsonDocument::fromJson(line.toUtf8()).object());
        return nodes;
    }
    // The tree once it holds a node of that role and name.
    std::vector<QJsonObject> TreeWith(const QString& role, const QString& name) {
        std::vector<QJsonObject> nodes;
        // The result of the wait is dropped: after a timeout the caller gets the last tree read,
        // without the node, and has to look for it again with Find.
        WaitFor(
            [&] {
                nodes = Tree();
                return Find(nodes, role, name) != nullptr;
            },
            kWaitMs);
        return nodes;
    }
    // The pointer leads into the vector passed in, so it holds until that vector is assigned anew
    // or destroyed. Of several matches the first in the script's order is taken; null means none.
    static const QJsonObject* Find(const std::vector<QJsonObject>& nodes, const QString& role,
                                   const QString& name) {
        for (const QJsonObject& node : nodes)
            if (node[QStringLiteral("role")] == role && node[QStringLiteral("name")] == name)
                return &node;
        return nullptr;
    }
    // A missing list reads as an empty array, so the answer is then false.
    static bool Has(const QJsonObject& node, const char* list, const char* value) {
        return node[QString::fromLatin1(list)].toArray().contains(QString::fromLatin1(value));
    }
    // The nodes right below the node.
    static std::vector<QJsonObject> Children(const std::vector<QJsonObject>& nodes,
                                             const QJsonObject& parent) {
        const QJsonArray path = parent[QStringLiteral("path")].toArray();
        std::vector<QJsonObject> children;
        for (const QJsonObject& node : nodes) {
            const QJsonArray at = node[QStringLiteral("path")].toArray();
            // A child's path is its parent's with one index added. Below [0, 2] that takes [0, 2,
            // 1], but not [0, 2, 1, 0], which is too long, nor [0, 3, 1], which begins
            // differently. The sizes are compared first, so std::equal stays inside both arrays.
            if (at.size() == path.size() + 1 && std::equal(path.begin(), path.end(), at.begin()))
                children.push_back(node);
        }
        return children;
    }

    // Members are destroyed in reverse order: the editor first, then the launcher, and the bus
    // last.
    std::unique_ptr<Background> bus;
    std::unique_ptr<Background> atspi;
    std::unique_ptr<Background> editor;
};

TEST_F(AccessibilitySessionTest, TheSignsElementsAndReadOutsAreHeard) {
    ASSERT_TRUE(Output(
        QStringLiteral(PLACARDO_BATCH_TOOL),
        {QStringLiteral("new"), QStringLiteral("--part"), QStringLiteral("PLS158"),
         QStringLiteral("--format"), QStringLiteral("4"), QStringLiteral("-o"), Path("door.tpl")},
        env));
    StartEditor({Path("door.tpl")});
    const std::vector<QJsonObject> nodes =
        TreeWith(QStringLiteral("canvas"), QStringLiteral("Sign"));
    ASSERT_NE(Find(nodes, QStringLiteral("frame"), QString::fromLatin1(kCaption)), nullptr)
        << "the main window is a frame";
    const QJsonObject* sign = Find(nodes, QStringLiteral("canvas"), QStringLiteral("Sign"));
    ASSERT_NE(sign, nullptr);
    const std::vector<QJsonObject> elements = Children(nodes, *sign);
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0][QStringLiteral("name")], "Susan Miller");
    EXPECT_EQ(elements[0][QStringLiteral("description")], "Text line 1: Arial, bold, 0.370 inch");
    EXPECT_FALSE(Has(elements[0], "states", "selected"));
    EXPECT_EQ(elements[1][QStringLiteral("name")], "301");
    EXPECT_TRUE(Has(elements[1], "states", "selected")) << "the selection";
    EXPECT_TRUE(Has(elements[1], "states", "focused"));
    // The names are compared whole, so the two blanks after a colon count.
    for (const char* readout :
         {"Size: 1.5\" x 8\"", "Right Margin:  0.875\"", "BaseLine:  0.940\""})
        EXPECT_NE(Find(nodes, QStringLiteral("label"), QString::fromLatin1(readout)), nullptr)
            << readout;
}

TEST_F(AccessibilitySessionTest, PreviewsReadApartAndPressAndDialogFieldsAreNamed) {
    StartEditor();
    ASSERT_TRUE(WaitFor(
        [&] { return !TreeWith(QStringLiteral("frame"), QString::fromLatin1(kCaption)).empty(); },
        kWaitMs));
    // The dialog has to be in the tree before the second Return is sent, or that key would go to
    // the window before it.
    ASSERT_TRUE(Keys({QStringLiteral("Return")}));
    ASSERT_NE(Find(TreeWith(QStringLiteral("dialog"), QStringLiteral("Select Insert Size")),
                   QStringLiteral("dialog"), QStringLiteral("Select Insert Size")),
              nullptr);
    ASSERT_TRUE(Keys({QStringLiteral("Return")}));
    const QString third = QStringLiteral(
        "Format 3: Susan Miller at the right, 0.875 inch in; Arrow Down at the left, 0.750 inch "
        "in");
    // Waiting for this one preview tells that the gallery is up; the same text later picks the
    // button to press.
    std::vector<QJsonObject> nodes = TreeWith(QStringLiteral("push button"), third);
    QSet<QString> names;
    int previews = 0;
    for (const QJsonObject& node : nodes) {
        const QString name = node[QStringLiteral("name")].toString();
        if (node[QStringLiteral("role")] != "push button" || !name.startsWith(u"Format ")) continue;
        ++previews;
        EXPECT_TRUE(Has(node, "actions", "Press")) << name.toStdString();
        names.insert(name);
    }
    // The counter takes every preview and the set drops repeated names, so ten in both means that
    // no two previews sound alike.
    EXPECT_EQ(previews, 10);
    EXPECT_EQ(names.size(), 10);
    EXPECT_TRUE(names.contains(QStringLiteral("Format 1: Arrow Down in the centre")));

    // The press goes through the accessibility action, with neither mouse nor key.
    ASSERT_TRUE(Output(QStringLiteral("/usr/bin/python3"),
                       {kTreeScript, QStringLiteral("placardo"), QStringLiteral("--press"), third},
                       env));
    nodes = TreeWith(QStringLiteral("canvas"), QStringLiteral("Sign"));
    const QJsonObject* sign = Find(nodes, QStringLiteral("canvas"), QStringLiteral("Sign"));
    ASSERT_NE(sign, nullptr) << "the pressed preview's format is the sign";
    const std::vector<QJsonObject> elements = Children(nodes, *sign);
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0][QStringLiteral("name")], "Susan Miller");
    EXPECT_EQ(elements[1][QStringLiteral("name")], "Arrow Down");
    EXPECT_EQ(elements[1][QStringLiteral("role")], "image");

    // Edit > Add > Text: every field is named or labelled, the labels their own.
    ASSERT_TRUE(Keys({QStringLiteral("alt+e"), QStringLiteral("a"), QStringLiteral("t")}));
    // Assigning the tree anew ends the use of the pointers found in the old one, so the dialog is
    // looked up again.
    nodes = TreeWith(QStringLiteral("dialog"), QStringLiteral("Text Edit"));
    const QJsonObject* dialog = Find(nodes, QStringLiteral("dialog"), QStringLiteral("Text Edit"));
    ASSERT_NE(dialog, nullptr);
    const QJsonArray at = (*dialog)[QStringLiteral("path")].toArray();
    QSet<QString> labels;
    int fields = 0;
    for (const QJsonObject& node : nodes) {
        const QJsonArray path = node[QStringLiteral("path")].toArray();
        const QString role = node[QStringLiteral("role")].toString();
        // The dialog's own controls (the radio buttons in their group box), not the parts of a
        // combo box.
        if (path[0] != at[0]) continue;
        // Depth is counted from the dialog. With the dialog at [1], a field is at [1, 4] and a
        // radio button in its group box at [1, 3, 0]; an entry inside a combo box is as deep as
        // the radio button but has another role.
        const bool control = path.size() == at.size() + 1 &&
                             (role == "combo box" || role == "text" || role == "push button");
        if (!control && !(path.size() == at.size() + 2 && role == "radio button")) continue;
        ++fields;
        const QJsonArray by = node[QStringLiteral("labelledBy")].toArray();
        for (const auto& label : by) labels.insert(label.toString());
        // Either a label relation or a name of its own is enough here; a combo box must have the
        // relation, checked next.
        EXPECT_TRUE(!by.isEmpty() || !node[QStringLiteral("name")].toString().isEmpty())
            << role.toStdString() << " at " << path.size();
        if (role == "combo box") {
            EXPECT_FALSE(by.isEmpty()) << "a combo box says its value for its name";
        }
    }
    // Keeps the loop from passing because it matched nothing.
    EXPECT_GE(fields, 10);
    for (const char* label : {"Font", "Style", "Size", "Margin", "Baseline"})
        EXPECT_TRUE(labels.contains(QString::fromLatin1(label))) << label;
    EXPECT_NE(Find(nodes, QStringLiteral("text"), QStringLiteral("Text")), nullptr)
        << "the text field is named";
}

}  // namespace
}  // namespace placardo::test
