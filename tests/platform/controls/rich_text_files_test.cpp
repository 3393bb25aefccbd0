// Loading and saving the rich-text box's files; the errors name the path.
#include "platform/controls/rich_text_box.h"
#include "platform/forms/form.h"
#include "platform/system/error.h"
#include "tests/support/unprivileged.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Fixture with a temporary folder and two boxes. The box's Tag is set so that each test can check
// that loading, saving and their errors leave it alone.
class RichTextFilesTest : public ::testing::Test {
 protected:
  RichTextFilesTest() : form(u"Allgemein"_s), box(form, u"RTFtext"_s), other(form, u"RTFtext2"_s) {
    box.setTag(u"Merkzettel"_s);
  }
  // The files live in the temporary folder, which goes away with the fixture.
  QString path(const QString& name) const { return folder.filePath(name); }
  void writeBytes(const QString& name, const QByteArray& bytes) {
    QFile file(path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QByteArray readBytes(const QString& name) {
    QFile file(path(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  }
  // Runs the action. If it throws os::Error, this checks that the message names the path and
  // returns the error's number. It returns 0 when nothing is thrown, so an expected number fails.
  int errorOf(const std::function<void()>& action, const QString& expectedPath) {
    try {
      action();
    } catch (const os::Error& e) {
      EXPECT_TRUE(e.text().contains(expectedPath)) << e.text().toStdString();
      return e.number();
    }
    return 0;
  }
  QTemporaryDir folder;
  forms::Form form;
  controls::RichTextBox box;
  controls::RichTextBox other;
};

TEST_F(RichTextFilesTest, RichAndPlainTextSavedAndLoadedBackEqual) {
  box.setTextRTF(uR"({\rtf1{\fonttbl{\f0\fswiss\fcharset0 Arial;}}\pard\qc\plain\f0\fs28\b K\'f6ln \u8364?\par\pard zwei\par})"_s);
  box.SaveFile(path(u"a.rtf"_s));
  other.LoadFile(path(u"a.rtf"_s));
  EXPECT_TRUE(richtext::equal(other.document(), box.document()));
  // The second argument 1 saves, and below loads, plain text, so only Text is compared.
  box.SaveFile(path(u"a.txt"_s), 1);
  other.LoadFile(path(u"a.txt"_s), 1);
  EXPECT_EQ(other.Text(), box.Text());
  EXPECT_EQ(box.Tag(), u"Merkzettel"_s);
}

TEST_F(RichTextFilesTest, PlainTextInCp1252WhereItFitsElseUtf8) {
  struct Case {
    QString text;
    QByteArray bytes;
  };
  // The first text has a cp1252 byte for each character and is written in cp1252. The "Ж" in the
  // second text has none, so the whole file is written as UTF-8, "ö" included.
  const Case cases[] = {
      {u"K\u00f6ln \u20ac"_s, "K\xf6ln \x80"},
      {u"K\u00f6ln \u20ac \u0416"_s, "K\xc3\xb6ln \xe2\x82\xac \xd0\x96"},
  };
  for (const Case& c : cases) {
    box.setText(c.text);
    box.SaveFile(path(u"p.txt"_s), 1);
    EXPECT_EQ(readBytes(u"p.txt"_s), c.bytes);
    other.LoadFile(path(u"p.txt"_s), 1);
    EXPECT_EQ(other.Text(), c.text);
    other.LoadFile(path(u"p.txt"_s));  // no "{\rtf": plain text
    EXPECT_EQ(other.Text(), c.text);
  }
}

TEST_F(RichTextFilesTest, ErrorsNameThePath) {
  const QString missing = path(u"fehlt.rtf"_s);
  // A missing file gives 53 and a missing folder 76. A folder given as the file gives 75, both
  // when loading and when saving.
  EXPECT_EQ(errorOf([&] { box.LoadFile(missing); }, missing), 53);
  const QString noFolder = path(u"kein/Ordner.rtf"_s);
  EXPECT_EQ(errorOf([&] { box.SaveFile(noFolder); }, noFolder), 76);
  EXPECT_EQ(errorOf([&] { box.LoadFile(folder.path()); }, folder.path()), 75);
  EXPECT_EQ(errorOf([&] { box.SaveFile(folder.path()); }, folder.path()), 75);
  EXPECT_EQ(box.Tag(), u"Merkzettel"_s);
}

TEST_F(RichTextFilesTest, AFileTheUserCannotReadOrWriteIs75) {
  const QString locked = path(u"gesperrt.rtf"_s);
  writeBytes(u"gesperrt.rtf"_s, "{\\rtf1 x}");
  // The owner keeps full rights on the folder and others may enter and read it, so an unprivileged
  // user can reach the file. The file itself has no permissions at all.
  QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                           QFileDevice::ReadOther | QFileDevice::ExeOther);
  QFile::setPermissions(locked, QFileDevice::Permissions{});
  std::string skipped;
  // The check runs as an unprivileged user. When no status comes back, the test is skipped with
  // the reason that was written to skipped.
  const auto status = testing_support::runUnprivileged(
      [&] {
        int load = errorOf([&] { box.LoadFile(locked); }, locked);
        int save = errorOf([&] { box.SaveFile(locked); }, locked);
        // Both the load and the save must fail with 75 for a status of 0.
        return load == 75 && save == 75 ? 0 : 1;
      },
      folder.path(), &skipped);
  if (!status) GTEST_SKIP() << skipped;
  EXPECT_EQ(*status, 0);
  EXPECT_EQ(box.Tag(), u"Merkzettel"_s);
}

}  // namespace
