// The machine's three levels over a dozen positions, from opening to ending.
//
// The signature is the total of evaluations: a change meant to keep the machine's play keeps it.
#include "engine/recherche.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "engine/evaluation.h"
#include "tests/support/notation.h"

namespace {

using T_Duree = std::chrono::duration<double, std::milli>;

// White is to move in each.
std::vector<C_Echiquier> Positions() {
    const auto Apres = [](const char* Coups) { return T_Partie_jouee(Coups).Echiquier; };
    return {
        Apres(""),
        Apres("e2e4 e7e5 g1f3 b8c6 f1c4 f8c5"),
        Apres("d2d4 d7d5 c2c4 e7e6 b1c3 g8f6 c1g5 f8e7 e2e3 e8g8"),
        Apres("e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 g7g6 c1e3 f8g7 f2f3 e8g8 d1d2 b8c6"),
        Position_de("Kg1 Qe2 Ra1 Rd1 Bb2 Bd3 Nf3 Pa3 Pb4 Pe3 Pf2 Pg2 Ph2 "
                    "kg8 qe7 rc8 rf8 bb7 bd6 nf6 pa6 pb5 pe6 pf7 pg7 ph6"),
        Position_de("Kb1 Qf3 Rd1 Rg1 Bd3 Nc3 Pa2 Pb2 Pc2 Pe4 Pg5 Ph4 "
                    "kg8 qa5 rc8 rf8 be6 nd7 pa6 pb4 pd6 pe5 pf7 pg7 ph7"),
        Position_de("Kh1 Qd4 Re1 Bb3 Ng5 Pa2 Pc3 Pg2 Ph3 kg8 qc7 rf8 bc6 nf6 pa7 pb6 pf7 pg7"),
        Position_de("Kg2 Rc1 Rd1 Ne3 Pa4 Pf2 Pg3 Ph4 kg7 ra8 re8 be6 pa5 pb7 pf7 pg6"),
        Position_de("Kh2 Qd5 Pa5 Pg3 Ph4 kg7 qe2 pf7 pg6"),
        Position_de("Kf3 Ra7 Pa5 Pg3 Ph4 kg7 ra2 pf7 ph5"),
        Position_de("Kd4 Bf3 Pb4 Pg5 kd6 ne6 pb5 pg6"),
        Position_de("Ke4 Pb6 Pf4 Ph2 kd7 pa3 pf6 ph7"),
    };
}

// Times one search for White. The difference of clock readings converts to fractional
// milliseconds, so short searches are not rounded down to zero.
T_Duree Chronometrer(C_Echiquier& Echiquier, T_Niveau Niveau) {
    const auto Debut = std::chrono::steady_clock::now();
    // The chosen move goes unused, so DoNotOptimize keeps the compiler from dropping the search
    // being timed.
    benchmark::DoNotOptimize(Meilleur_coup_Minmax_Alphabeta_Coup_dangereux(
        &Echiquier, BLANC, Profondeur_du_niveau(Niveau)));
    return std::chrono::steady_clock::now() - Debut;
}

// Runs one level over all the boards on each pass. The boards are built before the timed loop, and
// each search hands its board back as it was, so every pass starts from the same positions.
void Mesurer(benchmark::State& Etat, T_Niveau Niveau, std::vector<C_Echiquier> Echiquiers) {
    T_Duree Plus_long{};
    for ([[maybe_unused]] auto Passe : Etat) {
        // Ties between moves are settled by random(). Seeding again makes them fall the same way
        // on each pass, which keeps the count of evaluations equal from pass to pass.
        srandom(1);
        // Cleared on each pass, so after the loop it holds the count of one pass, not a sum.
        Compteur = 0;
        for (C_Echiquier& Echiquier : Echiquiers) {
            Plus_long = std::max(Plus_long, Chronometrer(Echiquier, Niveau));
        }
    }
    // The library multiplies the count by the number of passes and divides by the time: 1000
    // evaluations a pass, over 3 passes lasting 2 seconds, show as 1500 a second.
    Etat.counters["evaluations"] =
        benchmark::Counter(Compteur, benchmark::Counter::kIsIterationInvariantRate);
    Etat.counters["longest_move_ms"] = Plus_long.count();
    Etat.SetLabel("signature " + std::to_string(Compteur));
}

BENCHMARK_CAPTURE(Mesurer, BAS, BAS, Positions())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Mesurer, MOYEN, MOYEN, Positions())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Mesurer, ELEVE, ELEVE, Positions())->Unit(benchmark::kMillisecond);

// One search, once, for counting instructions under callgrind.
BENCHMARK_CAPTURE(Mesurer, premier_coup, ELEVE, {C_Echiquier()})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
