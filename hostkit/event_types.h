#pragma once
// The event types of the kit's "Ereignis.mdb", numbered from 0 without gaps. A type names
// its main type (-1 for a main type itself); the chains go up to three levels, so the
// completion of a database's own types has whole chains to follow.

#include <QString>
#include <QStringView>

#include <span>

namespace hostkit {

// What a type is called and how its event sentences read, in one language.
struct EventTypeWording {
  QStringView art;
  QStringView textVor;
  QStringView textNach;
  QStringView ereignisgrund;  // introduces the reason
  QStringView personenarten;
};

struct EventType {
  int index;
  int mainIndex;
  int level;
  QStringView gedTag;
  QStringView sign;  // txtzeichen
  int ortPos;        // 0: the place follows the subject; else it ends the sentence
  int maxHauptpersonen;
  EventTypeWording deutsch;
  EventTypeWording english;
};

std::span<const EventType> eventTypes();
const EventType* eventType(int index);  // nullptr when there is none

// "Ereignis.mdb": a table of the master layout per language, "Deutsch" and "English",
// replacing a file of that name.
void writeEventTypeDatabase(const QString& path);

}  // namespace hostkit
