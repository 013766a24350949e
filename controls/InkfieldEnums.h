#pragma once

#include <array>

// The enumerations of the text boxes' interface, with the values the stored
// window definitions and the late-bound callers use. The texts are the
// member names a designer shows.
namespace inkfield {

// The input mask of a masked box. A stored value outside this list acts as
// Normal, so the boxes keep the number as given rather than this type.
enum class Masked {
    Normal = 0,
    Num = 1,
    NumFloat = 2,
    UpperCase = 3,
    LowerCase = 4,
    ProperCase = 5
};
inline constexpr std::array<const char*, 6> MaskedNames = {
    "Normal", "Num", "Num Float", "Upper Case", "Lower Case", "Proper Case"};

// Whether a box is a required field; any value other than Required acts as
// Optional.
enum class ReqOpt1 { Optional = 0, Required = 1 };
inline constexpr std::array<const char*, 2> ReqOpt1Names = {"Optional", "Required"};

// The inner box's look: flat or three-dimensional. Declared 3D first.
enum class Apperiance { ThreeD = 1, Flat = 0 };
inline constexpr std::array<const char*, 2> ApperianceNames = {"Flat", "3D"}; // by value

enum class Aligment { LeftAlign = 0, RightAlign = 1, CenterAlign = 2 };
inline constexpr std::array<const char*, 3> AligmentNames = {"Left Align", "Right Align",
                                                             "Center Align"};

} // namespace inkfield
