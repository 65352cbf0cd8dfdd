#pragma once
#include <string>
#include <utility>

#include "engine/core/Component.h"

// The tag of a list entry ("ItemDress", "ItemGallery"...), which the scroll-view visibility
// family goes by; names cannot serve, as entries are named after what they show.
class EntryTag : public engine::Component {
  public:
    explicit EntryTag(std::string entryTag = {}) : tag(std::move(entryTag)) {}
    std::string tag;
};
