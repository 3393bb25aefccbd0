#include "platform/forms/dialogs.h"
#include "platform/forms/qt_dialogs.h"
#include "tests/support/qt_printers.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Answers the next Qt message box with a key, once it is on the screen.
void pressInNextMessageBox(Qt::Key key, std::function<void(QMessageBox&)> look = {}) {
  QTimer::singleShot(0, [key, look] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
        if (look) look(*box);
        QTest::keyClick(box, key);
        return;
      }
  });
}

QStringList buttonTexts(const QMessageBox& box) {
  QStringList texts;
  for (QAbstractButton* b : box.buttons()) texts << b->text();
  return texts;
}

TEST(QtMessageBox, ButtonsInOrderEnterPressesTheDefault) {
  forms::QtDialogs dialogs;
  QStringList shown;
  pressInNextMessageBox(Qt::Key_Return, [&](QMessageBox& box) { shown = buttonTexts(box); });
  auto request = forms::MessageBoxRequest::fromStyle(u"226 Ersetzen?"_s, 273, u"Kinvalo 5.0"_s);
  EXPECT_EQ(dialogs.messageBox(request).button, forms::kCancel);
  EXPECT_EQ(shown.size(), 2);
}

TEST(QtMessageBox, EscapeCancelsOnlyWhereThereIsACancelButton) {
  forms::QtDialogs dialogs;
  pressInNextMessageBox(Qt::Key_Escape);
  EXPECT_EQ(dialogs.messageBox(forms::MessageBoxRequest::fromStyle(u"x"_s, 1, u""_s)).button,
            forms::kCancel);
  // A Yes/No box ignores Escape; Enter then answers with its default.
  pressInNextMessageBox(Qt::Key_Escape);
  QTimer::singleShot(50, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
        QTest::keyClick(box, Qt::Key_Return);
  });
  EXPECT_EQ(dialogs.messageBox(forms::MessageBoxRequest::fromStyle(u"x"_s, 292, u""_s)).button,
            forms::kNo);
}

TEST(QtMessageBox, CheckBoxStateComesBack) {
  forms::QtDialogs dialogs;
  forms::MessageBoxRequest request = forms::MessageBoxRequest::fromStyle(u"454"_s, 71, u"t"_s);
  request.checkBoxShown = true;
  request.checkBoxCaption = u"485 Meldung weiterhin anzeigen"_s;
  request.checkBoxState = 1;
  QString caption;
  pressInNextMessageBox(Qt::Key_Return, [&](QMessageBox& box) {
    caption = box.checkBox()->text();
    box.checkBox()->setChecked(false);
  });
  forms::MessageBoxAnswer answer = dialogs.messageBox(request);
  EXPECT_EQ(answer.button, forms::kOK);
  EXPECT_EQ(answer.checkBoxState, 0);
  EXPECT_EQ(caption, u"485 Meldung weiterhin anzeigen"_s);
}

TEST(QtFileDialog, FiltersBecomeCaseFreeQtFilters) {
  EXPECT_EQ(forms::qtNameFilters(u"Datenbank (*.KV5)|*.KV5"_s),
            QStringList{u"Datenbank (*.KV5) (*.[kK][vV]5)"_s});
  EXPECT_EQ(forms::qtNameFilters(u"Alle Texte|*.txt;*.RTF|RTF (*.rtf)|*.rtf"_s),
            (QStringList{u"Alle Texte (*.[tT][xX][tT] *.[rR][tT][fF])"_s,
                         u"RTF (*.rtf) (*.[rR][tT][fF])"_s}));
  EXPECT_TRUE(forms::qtNameFilters(u""_s).isEmpty());
}

}  // namespace
