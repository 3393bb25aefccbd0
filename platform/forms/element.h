#pragma once
// What the form code reaches by name: a control, or an item of a control (a tab, a bar
// button, a menu button, a status panel, a column header, a picture of an image list). Its
// properties are the Q_PROPERTYs that a kind declares, spelt as the host's form code spells
// them ("Caption", "ToolTipText", "tooltip"); a name that the kind does not declare is
// refused with the platform's error 438, never created on the fly. Items are reached through
// named collections, numbered from 1.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class QMetaProperty;

namespace forms {

class Item;

class Element : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  bool hasProperty(const QString& name) const;
  QStringList propertyNames() const;  // in declaration order, base kinds first
  // Errors 438 (no such property), 383 (read-only) and 13 (a value of the wrong type).
  QVariant readProperty(const QString& name) const;
  void writeProperty(const QString& name, const QVariant& value);

  // Qt's own accessors would create a dynamic property for a misspelt name.
  QVariant property(const char*) const = delete;
  bool setProperty(const char*, const QVariant&) = delete;

  virtual QStringList collectionNames() const { return {}; }
  // Error 438 for a collection that the kind does not have.
  virtual QList<Item*> collection(const QString& name) const;
  int itemCount(const QString& collection) const;
  // Number from 1; error 9 outside the collection.
  Item* item(const QString& collection, int number) const;

 protected:
  // A kind may withhold a property that a base kind declares (a timer has no size).
  virtual bool offersProperty(const QMetaProperty& property) const;

 private:
  int propertyIndex(const QString& name) const;  // -1 when not offered
};

// An item of a control's collection; owned by its control (or by the item it belongs to).
class Item : public Element {
  Q_OBJECT

 public:
  explicit Item(Element& owner) : Element(&owner) {}
};

}  // namespace forms
