/*
 * Keeps one constant table of props: each row gives a model's name, its size, two flags, the
 * places it suits and a picking weight. All() hands out the whole table for a caller to filter,
 * while Get() finds a single row by name and throws when there is none. Both refer to the same
 * static storage, so nothing is copied and nothing changes at run time. Depth and height are
 * ratios and must be multiplied by the footprint: the bus is 9.0 m long, 9.0 x 0.28 = 2.52 m wide
 * and 9.0 x 0.35 = 3.15 m high.
 */
#include "PropCatalogue.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace {
// Shorthands for theme masks used in the rows below. Each theme is one bit, so masks are joined
// with | and tested with &: kHome is 1 | 2 = 3, and a row with kHome matches a kitchen as well as
// a bedroom.
constexpr unsigned kHome = kKitchen | kBedroom;
// 4 | 8 | 16 = 28. It already contains kTown, so a row with kOutdoor needs no kTown beside it.
constexpr unsigned kOutdoor = kPark | kStreet | kCity;
// 8 | 16 = 24, the outdoor places without the park. The crumb's kHome | kTutorial | kTown is 3 |
// 32 | 24 = 59, every theme except kPark.
constexpr unsigned kTown = kStreet | kCity;

// Footprints are the kit's contract; depth and height are what the models look like, used for
// spacing (depth) and for hanging guide markers above a unit (height).
constexpr std::array kProps = {
    // kitchen: food and sweets first, then dishes, appliances and furniture
    PropKind{"crumb", 0.03, 0.8, 0.5, false, false, kHome | kTutorial | kTown},
    PropKind{"candy", 0.04, 0.6, 0.6, false, false, kHome | kTutorial | kTown},
    PropKind{"strawberry", 0.04, 0.9, 1.1, false, false, kKitchen | kTutorial | kPark},
    PropKind{"egg", 0.05, 0.75, 1.3, false, false, kKitchen | kTutorial},
    PropKind{"cookie", 0.06, 1.0, 0.25, false, false, kHome | kTutorial | kTown},
    PropKind{"cupcake", 0.07, 1.0, 1.0, false, false, kHome | kTutorial | kTown},
    PropKind{"fruit", 0.08, 1.0, 1.0, false, false, kKitchen | kTutorial | kOutdoor},
    PropKind{"bottle", 0.08, 1.0, 3.75, false, false, kKitchen | kOutdoor},
    PropKind{"cheese", 0.09, 0.7, 0.6, false, false, kKitchen | kTutorial},
    PropKind{"donut", 0.09, 1.0, 0.35, false, false, kHome | kTutorial | kTown},
    PropKind{"cup", 0.1, 0.8, 1.0, false, false, kHome | kTutorial | kOutdoor},
    PropKind{"bowl", 0.16, 1.0, 0.45, false, false, kKitchen},
    PropKind{"banana", 0.18, 0.4, 0.25, false, false, kKitchen | kPark},
    PropKind{"kettle", 0.22, 0.8, 1.0, false, false, kKitchen},
    PropKind{"plate", 0.24, 1.0, 0.1, false, false, kKitchen},
    PropKind{"toaster", 0.28, 0.6, 0.7, true, false, kKitchen},
    PropKind{"pot", 0.3, 0.8, 0.6, true, false, kKitchen},
    PropKind{"stool", 0.35, 1.0, 1.3, true, false, kKitchen},
    PropKind{"bin", 0.4, 0.8, 1.6, true, false, kKitchen},
    PropKind{"chair", 0.45, 1.0, 1.9, true, false, kKitchen},
    PropKind{"pan", 0.45, 0.5, 0.15, false, false, kKitchen},
    PropKind{"oven", 0.6, 1.0, 1.5, true, false, kKitchen},
    PropKind{"fridge", 0.7, 1.0, 2.6, true, false, kKitchen},
    // bedroom
    PropKind{"toyblock", 0.06, 1.0, 1.0, false, false, kBedroom | kTutorial},
    PropKind{"rubberduck", 0.08, 0.8, 0.9, false, false, kBedroom | kPark | kTown},
    PropKind{"toycar", 0.12, 0.5, 0.5, false, false, kBedroom | kOutdoor},
    PropKind{"sock", 0.2, 0.4, 0.3, false, false, kBedroom | kOutdoor},
    PropKind{"book", 0.22, 0.75, 0.15, false, false, kBedroom | kOutdoor},
    PropKind{"ball", 0.22, 1.0, 1.0, false, false, kBedroom | kOutdoor},
    PropKind{"lamp", 0.25, 1.0, 1.8, true, false, kBedroom},
    PropKind{"shoe", 0.28, 0.4, 0.4, false, false, kBedroom | kOutdoor},
    PropKind{"teddy", 0.3, 0.7, 1.2, false, false, kBedroom},
    PropKind{"backpack", 0.35, 0.6, 1.2, false, false, kBedroom | kOutdoor},
    PropKind{"plant", 0.4, 1.0, 1.8, true, false, kBedroom | kTown},
    PropKind{"pillow", 0.6, 0.65, 0.25, false, false, kBedroom},
    PropKind{"bookshelf", 0.9, 0.35, 2.0, true, false, kBedroom},
    PropKind{"tv", 1.0, 0.3, 0.65, true, false, kBedroom},
    PropKind{"desk", 1.2, 0.5, 0.63, true, false, kBedroom},
    PropKind{"wardrobe", 1.2, 0.5, 1.7, true, false, kBedroom},
    PropKind{"sofa", 1.9, 0.45, 0.45, true, false, kBedroom},
    PropKind{"bed", 2.0, 0.75, 0.3, true, false, kBedroom},
    // park
    PropKind{"acorn", 0.03, 1.0, 1.2, false, false, kOutdoor},
    PropKind{"mushroom", 0.08, 1.0, 1.0, true, false, kPark},
    PropKind{"flower", 0.12, 0.8, 2.0, true, false, kOutdoor},
    PropKind{"duck", 0.3, 0.6, 0.9, true, false, kPark},
    PropKind{"cat", 0.45, 0.4, 0.6, true, false, kOutdoor},
    PropKind{"basket", 0.45, 0.7, 0.7, false, false, kPark},
    PropKind{"rock", 0.5, 0.8, 0.6, true, false, kPark},
    PropKind{"person", 0.5, 0.5, 3.4, true, true, kOutdoor, 2},
    PropKind{"dog", 0.7, 0.35, 0.8, true, false, kOutdoor},
    PropKind{"bush", 1.3, 1.0, 0.8, true, false, kOutdoor},
    PropKind{"bike", 1.7, 0.35, 0.6, true, false, kOutdoor},
    PropKind{"bench", 1.8, 0.35, 0.5, true, false, kOutdoor},
    PropKind{"slide", 3.0, 0.35, 0.7, true, false, kPark},
    PropKind{"tree", 3.5, 1.0, 1.8, true, false, kOutdoor},
    PropKind{"fountain", 3.5, 1.0, 0.5, true, false, kPark | kCity},
    // street and city
    PropKind{"trafficcone", 0.35, 1.0, 2.0, true, false, kTown},
    PropKind{"hydrant", 0.35, 0.8, 2.0, true, false, kTown},
    PropKind{"lamppost", 0.4, 1.0, 10.0, true, false, kOutdoor},
    PropKind{"mailbox", 0.5, 0.8, 2.5, true, false, kTown},
    PropKind{"streetbin", 0.6, 1.0, 1.6, true, false, kOutdoor},
    PropKind{"phonebooth", 1.0, 1.0, 2.3, true, false, kPark | kTown},
    PropKind{"kiosk", 2.8, 0.7, 1.0, true, false, kOutdoor},
    PropKind{"car", 4.4, 0.43, 0.33, true, false, kTown},
    PropKind{"van", 5.0, 0.4, 0.45, true, false, kTown},
    PropKind{"bus", 9.0, 0.28, 0.35, true, false, kTown},
    PropKind{"truck", 8.0, 0.3, 0.45, true, false, kTown},
    PropKind{"shop", 8.0, 0.8, 0.6, true, false, kCity, 3},
    PropKind{"house", 9.0, 0.9, 1.0, true, false, kCity, 3},
    PropKind{"tower", 9.0, 1.0, 2.8, true, false, kCity, 3},
    // placed by hand only: the slot box and the kitchen table's load
    PropKind{"slotbox", 0.085, 1.0, 1.0, true, false, 0},
};
}  // namespace

// The span covers every row, including the slot box, whose mask of 0 fails any theme test with &;
// a caller that skips that test would get it too. Rows are not strictly sorted by size (the 9.0 m
// bus stands before the 8.0 m truck), so a search by footprint must look at all of them. The table
// is a compile-time constant, so the span stays valid for the whole run and may be taken even
// while other statics are being initialised.
std::span<const PropKind> PropCatalogue::All() { return kProps; }

// Matches the exact, case-sensitive name, so "Bus" or an empty name throws just as an unknown one
// does. The reference points into the table and may be kept after the argument is gone.
const PropKind& PropCatalogue::Get(std::string_view model) {
    // A linear scan, because the rows are grouped by place and not sorted by name. The first match
    // wins, so a second row with the same name could never be reached from here.
    const auto it = std::find_if(kProps.begin(), kProps.end(), [&](const PropKind& p) { return p.model == model; });
    // The view is turned into a string both to join it with the text and to give the exception its
    // own copy of the name, whatever happens to the caller's buffer.
    if (it == kProps.end()) throw std::invalid_argument("no prop '" + std::string(model) + "' in the catalogue");
    return *it;
}
