// The table of control kinds against the controls themselves: every kind it names exists
// under that type name, and every property and collection it names exists on that kind, so a
// misspelt name cannot hide behind the translation's passing over of failing properties.
#include "platform/forms/command_button.h"
#include "runtime/steuerelementarten.h"
#include "tests/runtime/form_translation_form.h"
#include "tests/support/qt_printers.h"

#include <QMetaProperty>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Sprachemodul::Regel;
using Sprachemodul::Schritt;

namespace {

class Steuerelementarten : public runtime_test::Formularuebersetzung {};

// Checks the steps on the element, and the steps for items on every item of the collection.
void Eigenschaften_pruefen(const forms::Element& element, std::span<const Schritt> schritte,
                           const std::string& wo) {
  for (const Schritt& schritt : schritte) {
    const QString name = QString::fromUtf16(schritt.eigenschaft);
    const std::string was = wo + '.' + name.toStdString();
    if (schritt.regel == Regel::Jeder) {
      ASSERT_TRUE(element.collectionNames().contains(name)) << "no collection " << was;
      const QList<forms::Item*> posten = element.collection(name);
      ASSERT_FALSE(posten.isEmpty()) << "the test form has no item in " << was;
      for (const forms::Item* eins : posten)
        Eigenschaften_pruefen(*eins, schritt.posten, was);
      continue;
    }
    const QMetaObject& meta = *element.metaObject();
    const int index = meta.indexOfProperty(name.toLatin1().constData());
    EXPECT_TRUE(element.hasProperty(name)) << "no property " << was;
    EXPECT_TRUE(index >= 0 && meta.property(index).isWritable()) << was << " is read-only";
    if (schritt.quelle) {
      const QString quelle = QString::fromUtf16(schritt.quelle);
      EXPECT_TRUE(element.hasProperty(quelle))
          << "no property " << wo << '.' << quelle.toStdString();
    }
  }
}

TEST_F(Steuerelementarten, TheTestFormHoldsOneControlOfEachKindOfTheTable) {
  QStringList tabelle;
  for (const Sprachemodul::Steuerelementart& art : Sprachemodul::Steuerelementarten())
    tabelle << QString::fromUtf16(art.typname);
  QStringList formular_arten;
  for (const forms::Control* steuerelement : formular->controls())
    formular_arten << steuerelement->typeName();
  tabelle.sort();
  formular_arten.sort();
  EXPECT_EQ(tabelle.size(), 23);
  EXPECT_EQ(tabelle.removeDuplicates(), 0);
  EXPECT_EQ(formular_arten, tabelle);
}

TEST_F(Steuerelementarten, EveryPropertyTheTableNamesExistsOnItsKind) {
  for (const Sprachemodul::Steuerelementart& art : Sprachemodul::Steuerelementarten()) {
    const QString typname = QString::fromUtf16(art.typname);
    const forms::Control* steuerelement = nullptr;
    for (const forms::Control* c : formular->controls())
      if (c->typeName() == typname) steuerelement = c;
    ASSERT_NE(steuerelement, nullptr) << typname.toStdString();
    Eigenschaften_pruefen(*steuerelement, art.texte, typname.toStdString());
    Eigenschaften_pruefen(*steuerelement, art.tooltips, typname.toStdString());
  }
  // Every other kind: a button of the forms layer has what that row touches.
  forms::CommandButton knopf(*formular, u"Neu"_s);
  Eigenschaften_pruefen(knopf, Sprachemodul::Sonstige_Art().texte, "CommandButton");
  Eigenschaften_pruefen(knopf, Sprachemodul::Sonstige_Art().tooltips, "CommandButton");
}

}  // namespace
