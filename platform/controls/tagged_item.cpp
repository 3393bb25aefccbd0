/*
 * Passes the owner on to forms::Item; the Tag starts empty.
 */
#include "platform/controls/tagged_item.h"

namespace controls {

TaggedItem::TaggedItem(forms::Element& owner) : forms::Item(owner) {}

}  // namespace controls
