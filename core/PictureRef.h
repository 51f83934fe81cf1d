#pragma once
// A picture named by the rules for a screen to show.

#include <QString>

namespace kestrov {

// A picture of the registry (resources/Pictures.h) by list name and 1-based
// number; an empty list name is "no picture".
struct PictureRef {
    QString list;
    int index = 0;

    bool empty() const { return list.isEmpty(); }
    void clear() { list.clear(); index = 0; }
    bool operator==(const PictureRef&) const = default;
};

} // namespace kestrov
