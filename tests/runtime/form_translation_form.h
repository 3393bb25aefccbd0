#pragma once
// A form that holds one control of each kind the form translation knows by name, some of them
// nested (in a frame, on a wizard page, on a tab), with an item in every collection; and a
// small language table in English to translate it with.

#include "platform/controls/button_bar.h"
#include "platform/controls/captioned_text_box.h"
#include "platform/controls/choices.h"
#include "platform/controls/command.h"
#include "platform/controls/common_tab_strip.h"
#include "platform/controls/grid/grid.h"
#include "platform/controls/labels.h"
#include "platform/controls/list_view.h"
#include "platform/controls/month_view.h"
#include "platform/controls/rich_text_box.h"
#include "platform/controls/status_bar.h"
#include "platform/controls/tab_strip.h"
#include "platform/controls/themed_frame.h"
#include "platform/controls/toolbar.h"
#include "platform/controls/tree_view.h"
#include "platform/controls/wizard.h"
#include "platform/forms/check_box.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "tests/support/temp_tree.h"

#include <gtest/gtest.h>

namespace runtime_test {

class Uebersetzungsformular : public forms::Form {
 public:
  explicit Uebersetzungsformular(const QString& name = QStringLiteral("Auswahl"));

  forms::Menu* menu;
  controls::Wizard* sevWizard;
  controls::WizardPage* sevWizardPage;
  controls::ThemedCheck* sevCheck;  // on the wizard page
  controls::ThemedFrame* sevFrame;
  forms::Label* label;              // in the themed frame
  forms::Frame* frame;
  forms::CheckBox* checkBox;        // in the frame
  controls::TabStrip* sevTabStrip;
  controls::ThemedOption* sevOption;  // on the strip's first tab
  controls::Command* command;
  controls::ButtonBar* coolbar;
  controls::ReadOnlyLabel* roLabel;
  controls::ThemedLabel* sevLabel;
  controls::Grid* sevGrid;
  controls::CaptionedTextBox* sevText;
  controls::RichTextBox* richTextBox;
  controls::CommonTabStrip* tabStrip;
  controls::Toolbar* toolbar;
  controls::TreeView* treeView;
  controls::StatusBar* statusBar;
  controls::ListView* listView;
  controls::MonthView* monthView;
};

// The language table, opened in English; every test starts with a fresh form.
class Formularuebersetzung : public ::testing::Test {
 protected:
  Formularuebersetzung();
  ~Formularuebersetzung() override;

  testing_support::TempTree tree;
  std::unique_ptr<Uebersetzungsformular> formular;
};

}  // namespace runtime_test
