// Every dialog template laid out in every language with the real fonts: each control's text
// inside its rectangle, no control over another, the dialog on the screen.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSizeGrip>
#include <QTranslator>
#include <QWidget>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "install/dialog_templates.h"
#include "platform/dialog.h"
#include "resources/dialogs.h"

namespace placardo {
namespace {

std::vector<const DialogTemplate*> AllTemplates() {
    std::vector<const DialogTemplate*> templates{&install::kDirInputDlg, &install::kInstallDlg};
    for (const DialogTemplate& t : DialogTemplates()) templates.push_back(&t);
    return templates;
}

std::string NameOf(const DialogTemplate& t) {
    return t.name.empty() ? std::to_string(t.number) : std::string(t.name);
}

// The room the text takes, drawn as the control draws it (a mnemonic's '&' takes none).
QSize TextSize(const QWidget& w, const QString& text) {
    return QFontMetrics(w.font())
        .boundingRect(QRect(0, 0, 4000, 4000), Qt::TextShowMnemonic, text)
        .size();
}

void ExpectEveryTextFits(QWidget& dialog, const std::string& where) {
    const QList<QWidget*> controls = dialog.findChildren<QWidget*>();
    for (QWidget* w : controls) {
        if (!w->isVisibleTo(&dialog)) continue;
        const std::string what =
            where + ": \"" + w->property("text").toString().toStdString() + "\"";
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
            const QSize need = TextSize(*label, label->text());
            EXPECT_GE(label->contentsRect().width(), need.width()) << what;
            EXPECT_GE(label->contentsRect().height(), need.height()) << what;
        }
        // A button's hint is its text and the style's frame and indicator around it.
        if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty()) {
            EXPECT_GE(button->width(), button->sizeHint().width()) << what;
            EXPECT_GE(button->height(), button->sizeHint().height()) << what;
        }
        if (auto* box = qobject_cast<QGroupBox*>(w)) {
            EXPECT_GE(box->width(), TextSize(*box, box->title()).width())
                << where << ": " << box->title().toStdString();
        }
    }
    // Controls side by side in one parent never overlap.
    QList<QWidget*> parents{&dialog};
    for (QGroupBox* box : dialog.findChildren<QGroupBox*>()) parents << box;
    for (QWidget* parent : parents) {
        QList<QWidget*> children;
        for (QWidget* c : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (c->isVisibleTo(&dialog) && !qobject_cast<QSizeGrip*>(c)) children << c;
        for (qsizetype i = 0; i < children.size(); ++i)
            for (qsizetype j = i + 1; j < children.size(); ++j)
                EXPECT_FALSE(children[i]->geometry().intersects(children[j]->geometry()))
                    << where << ": " << children[i]->metaObject()->className() << " \""
                    << children[i]->property("text").toString().toStdString() << "\" over "
                    << children[j]->metaObject()->className() << " \""
                    << children[j]->property("text").toString().toStdString() << "\"";
    }
}

class DialogFitTest : public testing::TestWithParam<const char*> {};

TEST_P(DialogFitTest, EveryTextFitsItsControlAndNoControlCoversAnother) {
    const QString language = QLatin1String(GetParam());
    QTranslator translator;
    if (language != QLatin1String("en")) {
        ASSERT_TRUE(
            translator.load(QStringLiteral("placardo_") + language, QStringLiteral(":/i18n")));
        QCoreApplication::installTranslator(&translator);
    }
    DialogProcedure none;
    const QSize screen = QGuiApplication::primaryScreen()->availableSize();
    for (const DialogTemplate* t : AllTemplates()) {
        Dialog dialog(nullptr, *t, none);
        // Shown, so that the layouts of the group boxes lay out what they hold too.
        dialog.show();
        QCoreApplication::processEvents();
        const std::string where = GetParam() + std::string(" ") + NameOf(*t);
        EXPECT_LE(dialog.width(), screen.width()) << where;
        EXPECT_LE(dialog.height(), screen.height()) << where;
        ExpectEveryTextFits(dialog, where);
    }
    QCoreApplication::removeTranslator(&translator);
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogFitTest, testing::Values("en", "de", "es", "fr", "pl"));

}  // namespace
}  // namespace placardo
