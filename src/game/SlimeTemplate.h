#pragma once
#include <string_view>

namespace eng {
class Resources;
}

// The slime template "Player/Slime": placeholder tinted primitives in the structure the body
// expects (the art kit replaces the looks, not the structure). Sizes are at scale 1, the size of
// level 1: the root stands on the ground at its pivot, the body is 0.4 wide.
//
//   MainPlayer           Rigidbody (rotation frozen), body SphereCollider, MainPlayer, PlayerMoveContral
//     Model              Animator: int "State", bool "IsEat" (the eat clip squashes the model)
//       <skin ImageName> one per SkinData row: body, two eyes, a mouth in the skin's tint
//       Bone
//       Slm_Wings        one child per WingData ImageName (two flat boxes), and "Wing_Bone"
//     Effects/<skin ImageName>/Saliva|Death|Footprint   particle effects
//     EatRange           trigger sphere a little larger than the body, ChildTriggerEvent
//     EatPoint, MouthPoint, LevelUpEffect
//
// Everything is on GameLayers::Player. Skins and wings are built from the tables loaded when the
// template is first built, all hidden: MainPlayer::Init puts on the worn ones.
class SlimeTemplate {
public:
    static constexpr std::string_view Path{"Player/Slime"};
    static constexpr float BodyRadius = 0.05f;
    static constexpr float EatRangeRadius = 0.06f;

    static void Register(eng::Resources& resources);
};
