/*
 * Tests the intrinsic controls one kind at a time on a shared form built fresh for each test. For
 * file lists they cover pattern matching, selection and folders that cannot be read. For timers
 * they cover self-disabling, interval zero and re-enabling. They check which properties windowless
 * controls lack, text boxes and their Change event, and check and option buttons. They also cover
 * list and combo boxes, the image list with its keys and error numbers, the sizing of images and
 * picture boxes, menus, progress bars, and the common dialog. The common dialog is driven through
 * ScriptedDialogs, so no real dialog is shown. A final table checks, for each kind, which text
 * properties it offers and which it lacks.
 */
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/file_list_box.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/image_list.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/menu.h"
#include "platform/forms/option_button.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/progress_bar.h"
#include "platform/forms/shape.h"
#include "platform/forms/text_box.h"
#include "platform/forms/timer.h"
#include "tests/support/error_number.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_tree.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::errorNumberOf;
using testing_support::TempTree;

namespace {

// Builds a solid picture of the given pixel size, used where only the size or colour matters.
QImage filled(int width, int height, QColor colour) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

class Controls : public ::testing::Test {
 protected:
  // Every test gets its own form, which is built before and destroyed after it.
  forms::Form form{u"Auswahl"_s};
};

TEST_F(Controls, FileListShowsMatchingFilesWithoutRegardToCaseSortedByName) {
  TempTree tree;
  for (const char* name : {"a.kv5", "B.KV", "c.mdb", "D.Kv5.bak", "e.KV5"}) tree.write(name, "x");
  tree.mkdir(u"ordner.kv"_s);
  forms::FileListBox files(form, u"Datei"_s);
  // Patterns are separated by semicolons and matched without regard to case. Each pattern must
  // match the whole name, so "D.Kv5.bak", "c.mdb" and the folder "ordner.kv" are all left out.
  files.setPattern(u"*.KV;*.KV5"_s);
  files.setPath(tree.path());
  QStringList listed;
  for (int i = 0; i < files.ListCount(); ++i) listed << files.List(i);
  // The sort ignores case, putting "B.KV" between "a.kv5" and "e.KV5".
  EXPECT_EQ(listed, (QStringList{u"a.kv5"_s, u"B.KV"_s, u"e.KV5"_s}));
  EXPECT_EQ(files.ListIndex(), -1);
  EXPECT_EQ(files.FileName(), u""_s);
}

TEST_F(Controls, FileListSelectedByCodeRaisesClickAndCanBeCleared) {
  TempTree tree;
  tree.write(u"Ziel.KV5"_s, "x");
  forms::FileListBox files(form, u"Datei"_s);
  QList<int> clicks;
  files.Click = [&] { clicks << files.ListIndex(); };
  files.setPattern(u"*.KV;*.KV5"_s);
  files.setPath(tree.path());
  EXPECT_TRUE(clicks.isEmpty());  // reading a folder selects nothing
  // Choosing an entry from code raises Click and sets FileName.
  files.setListIndex(0);
  EXPECT_EQ(files.FileName(), u"Ziel.KV5"_s);
  files.setListIndex(0);  // no change, no click
  // Refresh keeps the selection because the selected file still exists.
  files.Refresh();        // the selected file is still there
  EXPECT_EQ(files.ListIndex(), 0);
  files.setListIndex(-1);
  // Exactly two clicks were raised: one for selecting 0 and one for clearing to -1. Repeating the
  // same index raised none.
  EXPECT_EQ(clicks, (QList<int>{0, -1}));
  // With one file listed, index 1 is out of range and raises error 380.
  EXPECT_EQ(errorNumberOf([&] { files.setListIndex(1); }), 380);
}

TEST_F(Controls, FileListOfAFolderThatIsNoneIsEmptyWithoutAnError) {
  TempTree tree;
  tree.write(u"a.KV5"_s, "x");
  forms::FileListBox files(form, u"Datei"_s);
  files.setPath(tree.path());
  ASSERT_EQ(files.ListCount(), 1);
  int pathChanges = 0;
  files.PathChange = [&] { ++pathChanges; };
  // A missing folder, a path naming a file and an empty path each leave the list empty without
  // raising an error.
  for (QString path : {tree.file(u"fehlt"_s), tree.file(u"a.KV5"_s), QString()}) {
    files.setPath(path);
    EXPECT_EQ(files.ListCount(), 0) << path.toStdString();
  }
  // Each of the three setPath calls raised PathChange, even though none of them named a readable
  // folder.
  EXPECT_EQ(pathChanges, 3);
}

TEST_F(Controls, UserSelectionInAFileListRaisesClick) {
  TempTree tree;
  tree.write(u"a.KV5"_s, "x");
  tree.write(u"b.KV5"_s, "x");
  forms::FileListBox files(form, u"Datei"_s);
  files.setPath(tree.path());
  files.Move(0, 0, 3000, 1500);
  form.show();
  int clicks = 0;
  files.Click = [&] { ++clicks; };
  // The control's widget is a QListWidget, so the click is aimed at the centre of the second
  // item's rectangle in the viewport.
  auto* list = static_cast<QListWidget*>(files.widget());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(1)).center());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(files.FileName(), u"b.KV5"_s);
}

TEST_F(Controls, ATimerThatDisablesItselfFiresOnce) {
  forms::Timer timer(form, u"Refreshtimer"_s);
  timer.setEnabled(false);
  timer.setInterval(30);
  int fired = 0;
  timer.Tick = [&] {
    ++fired;
    // Disabling the timer from inside Tick stops any later firing. The 200 ms wait would otherwise
    // allow six rounds of 30 ms.
    timer.setEnabled(false);
  };
  timer.setEnabled(true);
  QTest::qWait(200);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(timer.Enabled());
}

TEST_F(Controls, ATimerKeepsItsCountWhenEnabledAgainAndNeverFiresAtIntervalZero) {
  forms::Timer timer(form, u"Refreshtimer"_s);
  int fired = 0;
  timer.Tick = [&] { ++fired; };
  QTest::qWait(50);
  // The timer is enabled by default but has interval 0, so it stays silent.
  EXPECT_EQ(fired, 0);  // enabled, interval 0
  timer.setInterval(150);
  QElapsedTimer clock;
  clock.start();
  timer.Tick = [&] {
    ++fired;
    timer.setEnabled(false);
  };
  for (int i = 0; i < 5; ++i) {  // enabled again and again, as a resize does
    QTest::qWait(20);
    // Enabling a timer that is already enabled must not restart its count.
    timer.setEnabled(true);
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return fired > 0; }, 2000));
  EXPECT_EQ(fired, 1);
  // The last of the five enablings comes about 100 ms in, so a restarted count would fire near 250
  // ms. The 240 ms bound catches that case.
  EXPECT_LT(clock.elapsed(), 240);  // counted from the first enabling, not the last
}

TEST_F(Controls, WindowlessControlsOfferNoWindowProperties) {
  forms::Timer timer(form, u"Refreshtimer"_s);
  forms::ImageList images(form, u"Icons16"_s);
  forms::CommonDialog dialog(form, u"Dialog"_s);
  forms::Menu menu(form, u"mnuDatei"_s);
  EXPECT_TRUE(timer.hasProperty(u"Enabled"_s));
  EXPECT_TRUE(timer.hasProperty(u"Interval"_s));
  EXPECT_TRUE(menu.hasProperty(u"Visible"_s));
  for (forms::Control* c : std::initializer_list<forms::Control*>{&timer, &images, &dialog, &menu}) {
    EXPECT_FALSE(c->hasProperty(u"Left"_s)) << c->typeName().toStdString();
    EXPECT_FALSE(c->hasProperty(u"Width"_s)) << c->typeName().toStdString();
    EXPECT_EQ(errorNumberOf([&] { c->readProperty(u"Height"_s); }), 438);
    // Reaching the position through the C++ accessor raises the same 438 as asking for it by name.
    EXPECT_EQ(errorNumberOf([&] { c->Top(); }), 438);
  }
  // Menu keeps Visible and Timer keeps Enabled, but ImageList has neither window nor enabled
  // state.
  EXPECT_FALSE(images.hasProperty(u"Enabled"_s));
}

TEST_F(Controls, TextBoxRaisesChangeForCodeAndUser) {
  forms::TextBox box(form, u"Verzeichnis"_s);
  QStringList seen;
  box.Change = [&] { seen << box.Text(); };
  box.setText(u"/daten"_s);
  // Setting the text it already has raises no Change.
  box.setText(u"/daten"_s);  // unchanged
  form.show();
  box.widget()->setFocus();
  QTest::keyClicks(box.widget(), u"/x"_s);
  // One Change from code and then one for each typed character.
  EXPECT_EQ(seen, (QStringList{u"/daten"_s, u"/daten/"_s, u"/daten/x"_s}));
  box.setMaxLength(3);
  box.setText(u"abcdef"_s);
  // A MaxLength of 3 cuts off text set from code, as well as text that is typed.
  EXPECT_EQ(box.Text(), u"abc"_s);
}

TEST_F(Controls, MultiLineTextBoxKeepsCrLfAndSelectsByCharacters) {
  forms::TextBox protocol(form, u"Protokoll"_s, -1, forms::TextBox::kMultiLine);
  EXPECT_TRUE(protocol.MultiLine());
  protocol.setText(u"Zeile 1\r\nZeile 2"_s);
  EXPECT_EQ(protocol.Text(), u"Zeile 1\r\nZeile 2"_s);
  protocol.setSelStart(static_cast<int>(protocol.Text().size()));
  protocol.setSelText(u"\r\nZeile 3"_s);
  EXPECT_EQ(protocol.Text(), u"Zeile 1\r\nZeile 2\r\nZeile 3"_s);
  // "Zeile 1" is 7 characters and CR LF adds 2, so position 9 is where "Zeile 2" starts; its 7
  // characters are then selected.
  protocol.setSelStart(9);
  protocol.setSelLength(7);
  EXPECT_EQ(protocol.SelText(), u"Zeile 2"_s);
  EXPECT_EQ(protocol.SelStart(), 9);
}

TEST_F(Controls, TabLeavesAMultiLineTextBox) {
  forms::TextBox text(form, u"sprachetxt"_s, 1, forms::TextBox::kMultiLine);
  forms::TextBox next(form, u"Titel"_s);
  int lost = 0;
  text.LostFocus = [&] { ++lost; };
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  text.SetFocus();
  QTest::keyClicks(text.widget(), u"ab"_s);
  QTest::keyClick(text.widget(), Qt::Key_Tab);
  // Tab is not inserted into a multi-line box. Instead it moves focus to the next control and
  // raises LostFocus once.
  EXPECT_EQ(text.Text(), u"ab"_s);
  EXPECT_EQ(lost, 1);
  EXPECT_TRUE(next.widget()->hasFocus());
}

TEST_F(Controls, CheckBoxAndOptionButtonsRaiseClickWhenCodeChangesThem) {
  forms::CheckBox check(form, u"nachsoundex"_s);
  forms::OptionButton first(form, u"Option"_s, 0), second(form, u"Option"_s, 1);
  QStringList clicks;
  check.Click = [&] { clicks << u"check %1"_s.arg(check.Value()); };
  first.Click = [&] { clicks << u"first"_s; };
  second.Click = [&] { clicks << u"second"_s; };
  check.setValue(1);
  // Setting the value a box already holds raises no Click. Value 2 is the grey state and does
  // raise one.
  check.setValue(1);
  check.setValue(2);
  first.setValue(true);
  second.setValue(true);
  // Option buttons on the same form exclude each other, so choosing the second clears the first.
  EXPECT_FALSE(first.Value());
  EXPECT_EQ(clicks, (QStringList{u"check 1"_s, u"check 2"_s, u"first"_s, u"second"_s}));
  form.show();
  check.widget()->resize(100, 20);
  QTest::mouseClick(check.widget(), Qt::LeftButton, {}, QPoint(5, 10));
  // The box was grey (value 2), and a user's click turns it into ticked or cleared, never grey
  // again; here it becomes 1.
  EXPECT_EQ(clicks.last(), u"check 1"_s);  // the user's click leaves grey for ticked or cleared
}

TEST_F(Controls, ListAndComboBoxesKeepEntriesDataAndSelection) {
  forms::ListBox sorted(form, u"Liste"_s, -1, forms::ListBox::kSorted);
  for (const QString& s : {u"Orte"_s, u"adressen"_s, u"Namen"_s}) sorted.AddItem(s);
  // The sort ignores case: "adressen", "Namen", "Orte".
  EXPECT_EQ(sorted.List(0), u"adressen"_s);
  EXPECT_EQ(sorted.List(2), u"Orte"_s);
  sorted.setItemData(1, 42);
  int clicks = 0;
  sorted.Click = [&] { ++clicks; };
  sorted.setListIndex(1);
  // "Bilder" sorts in at 0, so the selection moves from 1 to 2 along with its text and item data.
  // This raises no Click.
  sorted.AddItem(u"Bilder"_s);  // before the selection: it moves along
  EXPECT_EQ(sorted.Text(), u"Namen"_s);
  EXPECT_EQ(sorted.ItemData(sorted.ListIndex()), 42);
  sorted.RemoveItem(sorted.ListIndex());
  // Removing the selected entry clears the selection without raising a further Click.
  EXPECT_EQ(sorted.ListIndex(), -1);
  EXPECT_EQ(clicks, 1);
  // Index 9 does not exist and raises error 5.
  EXPECT_EQ(errorNumberOf([&] { sorted.RemoveItem(9); }), 5);

  forms::ComboBox list(form, u"Art"_s, -1, forms::ComboBox::kDropdownList);
  list.AddItem(u"E"_s);
  list.AddItem(u"D"_s);
  EXPECT_EQ(list.ListIndex(), -1);
  list.setText(u"d"_s);
  // In a dropdown list, setting the text selects the entry that matches without regard to case.
  // Text with no match raises error 383.
  EXPECT_EQ(list.ListIndex(), 1);
  EXPECT_EQ(errorNumberOf([&] { list.setText(u"X"_s); }), 383);
  forms::ComboBox edit(form, u"Name"_s);
  int changes = 0;
  edit.Change = [&] { ++changes; };
  edit.setText(u"Müller"_s);
  EXPECT_EQ(edit.Text(), u"Müller"_s);
  // In an editable combo box, setting the text raises Change once.
  EXPECT_EQ(changes, 1);
}

TEST_F(Controls, ImageListByKeyAndByPosition) {
  forms::ImageList icons(form, u"Icons16"_s);
  icons.Add(u"Filter"_s, forms::Picture(filled(16, 16, Qt::red)));
  forms::ListImage& type = icons.Add(u"12.ICO"_s, forms::Picture(filled(32, 32, Qt::blue)));
  type.setTag(u"         +Geburt"_s);
  // Position 1 inserts the picture in front, so indices are counted from 1 and "Filter" moves to 2
  // and "12.ICO" to 3.
  icons.Add(u"Bild2"_s, forms::Picture(filled(16, 16, Qt::green)), 1);
  EXPECT_EQ(icons.Count(), 3);
  EXPECT_EQ(icons.image(1).Key(), u"Bild2"_s);
  EXPECT_EQ(icons.image(u"12.ico"_s).Index(), 3);
  EXPECT_EQ(icons.image(3).Tag(), u"         +Geburt"_s);
  EXPECT_EQ(icons.itemCount(u"ListImages"_s), 3);
  EXPECT_EQ(icons.item(u"ListImages"_s, 2)->readProperty(u"Key"_s).toString(), u"Filter"_s);
  // Keys are compared without regard to case, so "FILTER" is a duplicate and raises 35602. A
  // missing key raises 35601, an index past Count raises 35600, and index 0 of the collection
  // raises 9.
  EXPECT_EQ(errorNumberOf([&] { icons.Add(u"FILTER"_s, {}); }), 35602);
  EXPECT_EQ(errorNumberOf([&] { icons.image(u"Mann"_s); }), 35601);
  EXPECT_EQ(errorNumberOf([&] { icons.image(4); }), 35600);
  EXPECT_EQ(errorNumberOf([&] { icons.item(u"ListImages"_s, 0); }), 9);
  EXPECT_EQ(errorNumberOf([&] { icons.itemCount(u"Buttons"_s); }), 438);
  icons.Remove(u"Bild2"_s);
  // Removing "Bild2" renumbers the rest, so "12.ICO" moves from 3 to 2.
  EXPECT_EQ(icons.image(u"12.ICO"_s).Index(), 2);
  forms::ImageList sized(form, u"Icon16"_s);
  sized.setImageWidth(16);
  sized.setImageHeight(16);
  // With the image size set to 16 by 16, a 32-pixel picture is scaled to 16 when it is added.
  EXPECT_EQ(sized.Add(u"x"_s, forms::Picture(filled(32, 32, Qt::blue))).Picture().pixelWidth(), 16);
}

TEST_F(Controls, ImageTakesThePicturesSizeUnlessStretchedAndPictureBoxSizesItself) {
  forms::Image image(form, u"Imagebild"_s);
  image.Move(0, 0, 3000, 3000);
  image.setStretch(false);
  image.setPicture(forms::Picture(filled(40, 20, Qt::red)));
  // An unstretched image takes the picture's size: 40×20 pixels is 600×300 twips, replacing the
  // 3000-twip box.
  EXPECT_DOUBLE_EQ(image.Width(), 600);
  EXPECT_DOUBLE_EQ(image.Height(), 300);
  image.setStretch(true);
  // A stretched image keeps whatever width code gives it.
  image.setWidth(1500);
  EXPECT_DOUBLE_EQ(image.Width(), 1500);
  forms::PictureBox box(form, u"Bild_original"_s);
  box.Move(0, 0, 150, 150);
  box.setAutoSize(true);
  box.setPicture(forms::Picture(filled(64, 48, Qt::red)));
  // AutoSize grows the 150-twip box to the picture: 64×48 pixels gives 960×720 twips.
  EXPECT_DOUBLE_EQ(box.Width(), 960);
  EXPECT_DOUBLE_EQ(box.Height(), 720);
}

TEST_F(Controls, MenuEntriesNestAndRaiseClick) {
  forms::Menu file(form, u"mnuDatei"_s);
  forms::Menu open(file, u"mnuOeffnen"_s);
  forms::Menu line(file, u"mnuStrich"_s);
  file.setCaption(u"&Datei"_s);
  open.setCaption(u"1229"_s);
  line.setCaption(u"-"_s);
  EXPECT_EQ(line.Caption(), u"-"_s);
  // A caption of "-" turns the entry into a separator, while the caption reads back unchanged.
  EXPECT_TRUE(line.action()->isSeparator());
  EXPECT_EQ(file.submenu()->actions().size(), 2);
  int clicks = 0;
  open.Click = [&] { ++clicks; };
  open.action()->trigger();
  EXPECT_EQ(clicks, 1);
  open.setEnabled(false);
  EXPECT_FALSE(open.readProperty(u"Enabled"_s).toBool());
  // Once the form has a menu, it reports a menu bar with a height above zero.
  EXPECT_GT(form.MenuBarHeight(), 0);
}

TEST_F(Controls, ProgressBarHoldsItsValueInsideItsRange) {
  forms::ProgressBar bar(form, u"Fortschritt"_s);
  bar.setValue(30);
  EXPECT_EQ(bar.Value(), 30);
  bar.setValue(130);
  // With the default range of 0 to 100, 130 is held at 100. After the maximum becomes 6000, -5 is
  // held at 0.
  EXPECT_EQ(bar.Value(), 100);
  bar.setMax(6000);
  bar.setValue(-5);
  EXPECT_EQ(bar.Value(), 0);
}

TEST_F(Controls, CommonDialogGoesThroughTheSeamAndCancelCanRaise) {
  testing_support::ScriptedDialogs dialogs;
  forms::CommonDialog dialog(form, u"Dialog"_s);
  dialog.setFilter(u"Datenbank Version 5.0 (*.KV5)|*.KV5"_s);
  dialog.setFlags(14348);
  dialog.setInitDir(u"/daten"_s);
  dialog.setDialogTitle(u"228"_s);
  dialogs.answerFileDialog(u"/daten/Neu.KV5"_s);
  // The answer queued in ScriptedDialogs is used instead of a real dialog, and the request is
  // recorded for the checks below.
  dialog.ShowOpen();
  EXPECT_EQ(dialog.FileName(), u"/daten/Neu.KV5"_s);
  EXPECT_EQ(dialog.FileTitle(), u"Neu.KV5"_s);
  const forms::FileDialogRequest& shown = dialogs.fileDialogs.at(0);
  EXPECT_EQ(shown.kind, forms::FileDialogRequest::Kind::Open);
  EXPECT_EQ(shown.initialFolder, u"/daten"_s);
  EXPECT_EQ(shown.flags, 14348);
  dialogs.cancelFileDialog();
  // Cancelling with CancelError off keeps the previous FileName.
  dialog.ShowSave();  // without CancelError nothing changes
  EXPECT_EQ(dialog.FileName(), u"/daten/Neu.KV5"_s);
  dialog.setCancelError(true);
  dialogs.cancelFileDialog();
  // With CancelError on, cancelling raises 32755, for the file dialog and the font dialog alike.
  EXPECT_EQ(errorNumberOf([&] { dialog.ShowOpen(); }), 32755);
  dialogs.cancelFontDialog();
  EXPECT_EQ(errorNumberOf([&] { dialog.ShowFont(); }), 32755);
  dialogs.answerColorDialog(Qt::red);
  dialog.ShowColor();
  EXPECT_EQ(dialog.Color(), QColor(Qt::red));
}

// The texts that the form translation reads and writes, by kind, as it names them.
TEST_F(Controls, KindsOfferTheTextPropertiesTheTranslationUses) {
  forms::Frame frame(form, u"Rahmen"_s);
  struct Case {
    forms::Control* control;
    const char* typeName;
    QStringList texts;
    QStringList absent;
  } cases[] = {
      {new forms::Label(form, u"Label1"_s), "Label", {u"Caption"_s, u"ToolTipText"_s}, {}},
      {new forms::CheckBox(form, u"Check1"_s), "CheckBox",
       {u"Caption"_s, u"Tag"_s, u"ToolTipText"_s}, {}},
      {&frame, "Frame", {u"Caption"_s, u"Tag"_s, u"ToolTipText"_s}, {}},
      {new forms::Menu(form, u"mnu"_s), "Menu", {u"Caption"_s}, {u"ToolTipText"_s}},
      {new forms::CommandButton(form, u"Neue_DB"_s), "CommandButton",
       {u"Caption"_s, u"Tag"_s, u"ToolTipText"_s}, {}},
      {new forms::OptionButton(form, u"Opt"_s), "OptionButton",
       {u"Caption"_s, u"Tag"_s, u"ToolTipText"_s}, {}},
      {new forms::TextBox(form, u"Titel"_s), "TextBox", {u"Tag"_s, u"ToolTipText"_s},
       {u"Caption"_s}},
      {new forms::Image(form, u"Bild"_s), "Image", {u"Tag"_s, u"ToolTipText"_s}, {u"Caption"_s}},
      {new forms::Timer(form, u"Refreshtimer"_s), "Timer", {u"Tag"_s},
       {u"Caption"_s, u"ToolTipText"_s}},
      {new forms::Shape(form, u"Shape1"_s), "Shape", {u"Tag"_s}, {u"Caption"_s}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.control->typeName(), QString::fromLatin1(c.typeName));
    for (const QString& name : c.texts) {
      // Each text property must take the text "485" and give it back unchanged.
      c.control->writeProperty(name, u"485"_s);
      EXPECT_EQ(c.control->readProperty(name).toString(), u"485"_s)
          << c.typeName << " " << name.toStdString();
    }
    // These names must be absent: the TextBox, Image and Shape kinds have no Caption, and Menu has
    // no ToolTipText.
    for (const QString& name : c.absent)
      EXPECT_FALSE(c.control->hasProperty(name)) << c.typeName << " " << name.toStdString();
  }
}

}  // namespace
