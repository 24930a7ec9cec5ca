// The bytes of saved games: signed little-endian numbers, and whole blocks of an open file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// Lays numbers one after another in a block that has room for them.
class C_Ecriture {
public:
    explicit C_Ecriture(std::span<std::uint8_t> Bloc) : Reste(Bloc) {}

    void Mot16(std::int16_t Valeur) { Mot(Valeur, 2); }
    void Mot32(std::int32_t Valeur) { Mot(Valeur, 4); }

private:
    void Mot(std::int32_t Valeur, std::size_t Taille);

    std::span<std::uint8_t> Reste;
};

// Takes numbers one after another from a block that holds them.
class C_Lecture {
public:
    explicit C_Lecture(std::span<const std::uint8_t> Bloc) : Reste(Bloc) {}

    std::int16_t Mot16() { return static_cast<std::int16_t>(Mot(2)); }
    std::int32_t Mot32() { return static_cast<std::int32_t>(Mot(4)); }

private:
    std::uint32_t Mot(std::size_t Taille);

    std::span<const std::uint8_t> Reste;
};

// False after a failed or short write.
[[nodiscard]] bool Ecrire_bloc(int handle, std::span<const std::uint8_t> Bloc);

// The number of bytes read, short only at the end of the file; nothing after a read error.
[[nodiscard]] std::optional<std::size_t> Lire_bloc(int handle, std::span<std::uint8_t> Bloc);
