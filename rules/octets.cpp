/*
 * Turns numbers into bytes, least significant first, and back, with Reste moving past what each
 * call has used, and passes whole blocks to and from a file handle, trying again when a signal
 * interrupts the call.
 */
#include "rules/octets.h"

#include <unistd.h>

#include <cassert>
#include <cerrno>

void C_Ecriture::Mot(std::int32_t Valeur, std::size_t Taille) {
    assert(Taille <= Reste.size());
    // In two bytes, 300 becomes 44, 1 and -2 becomes 254, 255.
    for (std::size_t i = 0; i < Taille; ++i) Reste[i] = static_cast<std::uint8_t>(Valeur >> 8 * i);
    Reste = Reste.subspan(Taille);
}

std::uint32_t C_Lecture::Mot(std::size_t Taille) {
    assert(Taille <= Reste.size());
    std::uint32_t Valeur = 0;
    // The sign comes back only when Mot16 or Mot32 converts the result: 254, 255 gives 65534, then
    // -2.
    for (std::size_t i = 0; i < Taille; ++i) Valeur |= std::uint32_t{Reste[i]} << 8 * i;
    Reste = Reste.subspan(Taille);
    return Valeur;
}

bool Ecrire_bloc(int handle, std::span<const std::uint8_t> Bloc) {
    ssize_t Ecrits = 0;
    do {
        Ecrits = write(handle, Bloc.data(), Bloc.size());
    } while (Ecrits < 0 && errno == EINTR);
    return Ecrits == static_cast<ssize_t>(Bloc.size());
}

std::optional<std::size_t> Lire_bloc(int handle, std::span<std::uint8_t> Bloc) {
    std::size_t Total = 0;
    while (Total < Bloc.size()) {
        // A read may return less than it was asked for, so the rest is requested until Bloc is
        // full.
        const ssize_t Lus = read(handle, Bloc.data() + Total, Bloc.size() - Total);
        if (Lus == 0) break;
        if (Lus < 0 && errno != EINTR) return std::nullopt;
        if (Lus > 0) Total += static_cast<std::size_t>(Lus);
    }
    return Total;
}
