/*
 * Builds the test form and the fixture that translates it. The form puts one control of each kind
 * on itself or inside another control: a label in a themed frame, a check box in a frame, a check
 * on a wizard page, and an option on the first tab of a strip. Collections get one item each: a
 * tab, a menu button, a tree node, a status panel and a column header. The fixture clears the
 * runtime, writes a six-entry language table into its temporary folder and sets the program-wide
 * values. Only then does it open the table and create a form.
 */
#include "tests/runtime/form_translation_form.h"

#include "hostkit/language_tables.h"
#include "runtime/add_in_50.h"
#include "runtime/sprachemodul.h"
#include "tests/runtime/host_tree.h"

using namespace Qt::StringLiterals;

namespace runtime_test {
namespace {

// These are the number, German text, English text and two further fields of each entry. 32767 is
// the largest number; the tests expect 32768 to find nothing.
const std::vector<hostkit::CatalogueEntry> kEintraege{
    {7, u"Sieben"_s, u"Seven"_s, false, {}},
    {112, u"Titel"_s, u"Title"_s, false, {}},
    {485, u"Meldung weiterhin anzeigen"_s, u"Keep showing this message"_s, false, {}},
    {1216, u"Bezieht markierte Datensätze ein."_s, u"Also includes marked records."_s, false, {}},
    {1229, u"Folgende Daten:"_s, u"The following data:"_s, false, {}},
    {32767, u"Größte Nummer"_s, u"Largest number"_s, false, {}},
};

}  // namespace

// Each control gets its parent by reference, so the nested ones sit inside another control and not
// directly on the form.
Uebersetzungsformular::Uebersetzungsformular(const QString& name) : forms::Form(name) {
  menu = new forms::Menu(*this, u"mnuDatei"_s);
  sevWizard = new controls::Wizard(*this, u"sevWizard"_s);
  sevWizardPage = new controls::WizardPage(*sevWizard, u"Seite"_s, 0);
  sevCheck = new controls::ThemedCheck(*sevWizardPage, u"Markierte"_s);
  sevFrame = new controls::ThemedFrame(*this, u"Rahmen"_s);
  label = new forms::Label(*sevFrame, u"Label1"_s);
  frame = new forms::Frame(*this, u"Frame1"_s);
  checkBox = new forms::CheckBox(*frame, u"Check1"_s);
  sevTabStrip = new controls::TabStrip(*this, u"sevTab"_s);
  sevTabStrip->addTab(u"1 Erster"_s);
  sevOption = new controls::ThemedOption(*sevTabStrip, u"Option1"_s);
  // This places the option on tab 1, the tab added just above.
  sevTabStrip->carry(1, *sevOption);
  command = new controls::Command(*this, u"Neue_DB"_s);
  // The first menu button starts with a number and is expected to be translated. The bare "-" is a
  // separator, expected to stay as it is.
  command->addMenuButton(u"1229 Folgende Daten"_s);
  command->addMenuButton(u"-"_s);
  coolbar = new controls::ButtonBar(*this, u"Coolbar"_s);
  // Key "Speichern", text "112 Titel". Its menu holds a separator first and the bare number 1229
  // second, which the tests read as menu buttons 1 and 2.
  controls::BarButton& knopf = coolbar->addButton(u"Speichern"_s, u"112 Titel"_s);
  knopf.addMenuButton(u"Trenner"_s, u"-"_s);
  knopf.addMenuButton(u"Folgende"_s, u"1229"_s);
  roLabel = new controls::ReadOnlyLabel(*this, u"Info"_s);
  sevLabel = new controls::ThemedLabel(*this, u"Hinweis"_s);
  sevGrid = new controls::Grid(*this, u"Datengrid"_s);
  sevText = new controls::CaptionedTextBox(*this, u"Jahr"_s);
  richTextBox = new controls::RichTextBox(*this, u"RTFtext"_s);
  tabStrip = new controls::CommonTabStrip(*this, u"TabStrip1"_s);
  tabStrip->addTab(u"Erster"_s);
  toolbar = new controls::Toolbar(*this, u"Toolbar1"_s);
  toolbar->addButton(u"Neu"_s, u"Neu"_s).addButtonMenu(u"Leer"_s, u"Leer"_s);
  treeView = new controls::TreeView(*this, u"Baum"_s);
  treeView->addNode(u"112"_s);
  statusBar = new controls::StatusBar(*this, u"Status"_s);
  statusBar->addPanel(u"485"_s);
  listView = new controls::ListView(*this, u"Liste"_s);
  listView->addColumnHeader(u"Name"_s);
  monthView = new controls::MonthView(*this, u"Kalender"_s);
}

// The runtime is cleared before anything is set. The language table is opened only after the
// program name, data path and language are in place.
Formularuebersetzung::Formularuebersetzung() {
  reset_runtime();
  hostkit::writeLanguageTable(tree.file(u"language.mdb"_s), kEintraege);
  Add_in_50::Programmname = u"Kinvalo 5.0"_s;
  Add_in_50::Datenpfad = tree.path();
  Add_in_50::aktuelleSprache = u"English"_s;
  Sprachemodul::Sprachdatenbank_oeffnen(tree.file(u"language.mdb"_s));
  formular = std::make_unique<Uebersetzungsformular>();
}

// The form is destroyed before reset_runtime unloads whatever forms remain.
Formularuebersetzung::~Formularuebersetzung() {
  formular.reset();
  reset_runtime();
}

}  // namespace runtime_test
