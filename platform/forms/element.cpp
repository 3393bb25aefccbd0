/*
 * Gives form code an Element's Q_PROPERTYs by name and raises the platform's errors instead of
 * failing silently as Qt does. Every lookup goes through propertyIndex, which skips QObject's own
 * properties and asks offersProperty. A property a kind withholds is therefore hidden from
 * hasProperty, reads and writes alike. Collections are absent by default; itemCount and item build
 * on whatever collection a kind overrides.
 */
#include "platform/forms/element.h"

#include "platform/forms/errors.h"

#include <QMetaProperty>

namespace forms {

int Element::propertyIndex(const QString& name) const {
  const QMetaObject* meta = metaObject();
  // An unknown name gives -1, and the following check turns that away along with QObject's own
  // properties, because -1 is below their count.
  int index = meta->indexOfProperty(name.toLatin1().constData());
  // QObject's own "objectName" is not a property of the form code.
  if (index < QObject::staticMetaObject.propertyCount()) return -1;
  return offersProperty(meta->property(index)) ? index : -1;
}

bool Element::offersProperty(const QMetaProperty&) const { return true; }

bool Element::hasProperty(const QString& name) const { return propertyIndex(name) >= 0; }

QStringList Element::propertyNames() const {
  QStringList names;
  const QMetaObject* meta = metaObject();
  // Starts past QObject's properties, as propertyIndex does, so objectName is never listed.
  for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i)
    if (offersProperty(meta->property(i))) names << QString::fromLatin1(meta->property(i).name());
  return names;
}

QVariant Element::readProperty(const QString& name) const {
  int index = propertyIndex(name);
  if (index < 0) raiseError(kNoSuchProperty, name);
  return metaObject()->property(index).read(this);
}

void Element::writeProperty(const QString& name, const QVariant& value) {
  int index = propertyIndex(name);
  if (index < 0) raiseError(kNoSuchProperty, name);
  QMetaProperty property = metaObject()->property(index);
  if (!property.isWritable()) raiseError(kPropertyReadOnly, name);
  // Example: the text "120" written to an int property is converted to 120. A value that QVariant
  // cannot convert to the property's type raises error 13 before anything is written.
  QVariant converted = value;
  if (converted.metaType() != property.metaType() && !converted.convert(property.metaType()))
    raiseError(kTypeMismatch, name);
  property.write(this, converted);
}

// The base kind has no collections, so every name raises error 438 unless a kind overrides this.
QList<Item*> Element::collection(const QString& name) const { raiseError(kNoSuchProperty, name); }

int Element::itemCount(const QString& collectionName) const {
  return static_cast<int>(collection(collectionName).size());
}

Item* Element::item(const QString& collectionName, int number) const {
  QList<Item*> items = collection(collectionName);
  // Numbered from 1: number 1 is the list's first entry, and both 0 and count + 1 raise error 9.
  if (number < 1 || number > items.size()) raiseError(kSubscriptOutOfRange, collectionName);
  return items.at(number - 1);
}

}  // namespace forms
