// The stored form of a move: 44 bytes of signed little-endian numbers.
//
//    0  2+2  Depart: row, column        0 to 7
//    4  2+2  Arrivee: row, column       0 to 7
//    8  4    Type_coup                  0 to 7
//   12  4    Piece_dep                  0 to 31
//   16  4    Piece_arr                  0 to 31 in a capture; else written as 0 and ignored
//   20  6x4  Ancien_booleens, in order  0 or 1
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "rules/types.h"

using T_Enregistrement = std::array<std::uint8_t, 44>;

T_Enregistrement Encoder(const T_Coup& Coup);

// Nothing when a field lies outside its range. The move need not be a legal one.
std::optional<T_Coup> Decoder(const T_Enregistrement& Enregistrement);
