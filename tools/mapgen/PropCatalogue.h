#pragma once
#include <span>
#include <string_view>

// Where a prop belongs; a prop may serve several places (a street has cats, a park has bins).
enum Theme : unsigned {
    kKitchen = 1u << 0,
    kBedroom = 1u << 1,
    kPark = 1u << 2,
    kStreet = 1u << 3,
    kCity = 1u << 4,
    kTutorial = 1u << 5,
};

// A unit model of the art kit with its size in the real world. Models are normalised (largest
// horizontal side 1), so a unit's scale is its footprint in metres.
struct PropKind {
    std::string_view model;
    double footprint;  // largest horizontal side, metres
    double depth;      // the other horizontal side over the largest
    double height;     // height over the largest horizontal side
    bool stand;        // kinematic: furniture, buildings, trees, vehicles, street furniture, animals
    bool person;       // gets the PersonUnit kind
    unsigned themes;
    int weight = 1;  // how often it is picked among the models that fit a size
};

class PropCatalogue {
public:
    static std::span<const PropKind> All();
    static const PropKind& Get(std::string_view model);  // throws for a name not in the list
};
