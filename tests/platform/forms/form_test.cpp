/*
 * Tests the lifecycle of forms through a subclass that counts how often it is built, loaded and
 * destroyed, records each unload mode, and can cancel unloading. The global accessor form<T>()
 * builds and loads a form on first use and returns the same instance afterwards. Unload hides the
 * form, drops it from Forms() and defers its deletion. QueryUnload is asked both by Unload and by
 * the window's own close, and a form held busy by a BusyGuard refuses both. Tests run in sequence
 * and share the static counters, so SetUp resets them.
 */
#include "platform/forms/form.h"
#include "platform/forms/label.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A form that counts its instances and load handler runs, and can refuse to unload.
class CountingForm : public forms::Form {
 public:
  // serial numbers each instance from the shared counter, so a freshly rebuilt form shows 2. Info
  // is built with this form as its parent.
  CountingForm() : forms::Form(u"Importform"_s), serial(++made), Info(*this, u"Info"_s) {}
  ~CountingForm() override { ++destroyed; }

  static inline int made = 0;
  static inline int loads = 0;
  static inline int destroyed = 0;
  static inline int refuse = 0;
  static inline QList<int> unloadModes;

  int serial;
  forms::Label Info;

 protected:
  void Form_Load() override {
    ++loads;
    Info.setCaption(u"geladen"_s);
  }
  // Cancel is set to the static refuse, which lets a test decide whether unloading is allowed.
  void Form_QueryUnload(int& Cancel, int UnloadMode) override {
    unloadModes << UnloadMode;
    Cancel = refuse;
  }
};

// Unload deletes the form later, so the destructor's count only changes once deferred deletes are
// delivered.
void runDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class FormLifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    CountingForm::made = CountingForm::loads = CountingForm::destroyed = CountingForm::refuse = 0;
    CountingForm::unloadModes.clear();
  }
  // Deleting the first form each round only ends because destroying a form removes it from
  // Forms().
  void TearDown() override {
    while (!forms::Forms().isEmpty()) delete forms::Forms().first();
  }
};

TEST_F(FormLifecycle, FirstTouchLoadsLaterTouchesReuse) {
  EXPECT_EQ(forms::loadedForm<CountingForm>(), nullptr);
  CountingForm& first = forms::form<CountingForm>();
  EXPECT_EQ(&forms::form<CountingForm>(), &first);
  EXPECT_EQ(CountingForm::loads, 1);
  EXPECT_TRUE(first.isLoaded());
  EXPECT_EQ(first.Info.Caption(), u"geladen"_s);
  EXPECT_EQ(forms::loadedForm(u"IMPORTFORM"_s), &first);
}

TEST_F(FormLifecycle, UnloadDestroysAndTheNextTouchBuildsAFreshForm) {
  CountingForm& first = forms::form<CountingForm>();
  first.Info.setCaption(u"verändert"_s);
  first.show();
  // Unload returns whether the form actually went, and the edited caption goes with it.
  EXPECT_TRUE(forms::Unload(first));
  EXPECT_FALSE(first.isVisible());
  EXPECT_TRUE(forms::Forms().isEmpty());
  runDeferredDeletes();
  EXPECT_EQ(CountingForm::destroyed, 1);

  CountingForm& second = forms::form<CountingForm>();
  // The next call builds a new instance (serial 2) and runs Form_Load again. It does not reuse the
  // destroyed one, so the caption is back to "geladen".
  EXPECT_EQ(second.serial, 2);
  EXPECT_EQ(CountingForm::loads, 2);
  EXPECT_EQ(second.Info.Caption(), u"geladen"_s);
  EXPECT_EQ(CountingForm::unloadModes, QList<int>{forms::Form::kFormCode});
}

TEST_F(FormLifecycle, QueryUnloadCanCancelAndClosingByTheFrameAsksToo) {
  CountingForm& form = forms::form<CountingForm>();
  form.show();
  CountingForm::refuse = 1;
  EXPECT_FALSE(forms::Unload(form));
  form.close();  // the user's close button
  EXPECT_TRUE(form.isVisible());
  // Both the refused Unload and the frame's close consult QueryUnload, each with its own unload
  // mode.
  EXPECT_EQ(CountingForm::unloadModes,
            (QList<int>{forms::Form::kFormCode, forms::Form::kFormControlMenu}));
  CountingForm::refuse = 0;
  form.close();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(forms::loadedForm<CountingForm>(), nullptr);
}

TEST_F(FormLifecycle, ABusyFormRefusesToCloseAndASecondOperation) {
  CountingForm& form = forms::form<CountingForm>();
  form.show();
  {
    forms::BusyGuard operation(form);
    ASSERT_TRUE(operation);
    forms::BusyGuard second(form);
    // A second guard on a busy form tests false, so a second operation cannot start.
    EXPECT_FALSE(second);
    form.close();
    EXPECT_FALSE(forms::Unload(form));
    EXPECT_TRUE(form.isVisible());
    // While the form is busy, neither close nor Unload reaches QueryUnload.
    EXPECT_TRUE(CountingForm::unloadModes.isEmpty());
  }
  EXPECT_FALSE(form.Busy());
  EXPECT_TRUE(forms::Unload(form));
}

TEST_F(FormLifecycle, LoadedFormsInLoadOrder) {
  forms::Form& other = *new forms::Form(u"Start"_s);
  // Show loads a form that was created directly, so it joins Forms() ahead of the one loaded
  // afterwards.
  other.Show();  // showing loads a form
  CountingForm& counting = forms::form<CountingForm>();
  EXPECT_EQ(forms::Forms(), (QList<forms::Form*>{&other, &counting}));
}

}  // namespace
