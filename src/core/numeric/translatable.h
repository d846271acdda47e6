#pragma once
// The game's texts are Brazilian Portuguese, and the core keeps them so: its
// rules count and compare them (the log's limit, the messages, recordings and
// dumps). A front end shows them in the player's language; these markers only
// tell the translators' tools (lupdate) which literals are texts, and expand
// to the literal itself.
//
// VELORIM_TR("texto") is read as QT_TR_NOOP, in the context of the enclosing
// namespace or class: the core's texts are in "velorim" (VELORIM_TR_CONTEXT
// puts a class's members there too) and its endings in "velorim::endings".
#include <string_view>

#define VELORIM_TR(text) text
#define VELORIM_TR_CONTEXT(context)

namespace velorim {

// A marked text constant. lupdate's reader files `std::string_view k = ...`
// at namespace scope under a context "std"; this name keeps it in place.
using TextConstant = std::string_view;

}  // namespace velorim
