// The shared form carries every control that the shared routines reach on it by name, of
// the kind they take it for.
#include "datenfusion/allgemein.h"
#include "platform/forms/named_control.h"
#include "tests/runtime/host_tree.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The runtime is reset before and after, so the forms built here do not reach other tests.
TEST(AllgemeinForm, CarriesTheSharedControlsOfTheKindsTheRoutinesTake) {
  runtime_test::reset_runtime();
  // The form is created here so that namedForm can find it under the name "Allgemein".
  forms::form<Allgemein>();
  const forms::Form& allgemein = forms::namedForm(u"Allgemein"_s);
  const struct {
    const char16_t* name;
    const char16_t* art;
  } erwartet[] = {
      {u"Icons16", u"ImageList"},         {u"RTFtext", u"RichTextBox"},     {u"RTFtext2", u"RichTextBox"},
      {u"Bild_original", u"PictureBox"}, {u"Bildmesser", u"PictureBox"},   {u"Imagebild", u"Image"},
      {u"Dialog", u"CommonDialog"},
  };
  for (const auto& steuerelement : erwartet) {
    const forms::Control* gefunden = allgemein.control(QString::fromUtf16(steuerelement.name));
    // ASSERT ends the test before a null control is dereferenced.
    ASSERT_NE(gefunden, nullptr) << QString::fromUtf16(steuerelement.name).toStdString();
    EXPECT_EQ(gefunden->typeName(), QString::fromUtf16(steuerelement.art));
  }
  // The typed lookup must yield a PictureBox that has AutoSize and AutoRedraw both on.
  const auto& original = forms::namedControl<forms::PictureBox>(allgemein, u"Bild_original"_s);
  EXPECT_TRUE(original.AutoSize());
  EXPECT_TRUE(original.AutoRedraw());
  runtime_test::reset_runtime();
}

}  // namespace
