// Runs checks on eight threads at once, as concurrent requests do, and counts the
// wrong results the threads saw.
#pragma once

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "TestDefdaten.h"

namespace mirtakrules_51_0::testdaten {

// `body` returns the number of wrong results it saw; the sum over all threads is returned.
// What a thread throws is thrown again here once all have ended: escaping a thread it
// would end the whole test binary instead of failing the one test.
template <class Body>
int inAchtThreads(Body body) {
    std::atomic<int> fehler{0};
    std::mutex ausnahmeMutex;
    std::exception_ptr ausnahme;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            try {
                fehler += body();
            } catch (...) {
                const std::lock_guard<std::mutex> lock(ausnahmeMutex);
                if (!ausnahme) ausnahme = std::current_exception();
            }
        });
    }
    for (auto& th : threads) {
        th.join();
    }
    if (ausnahme) std::rethrow_exception(ausnahme);
    return fehler;
}

// Eight threads, each with its own definition data, check every case 20 times and
// convert every valid one to the screen form and back.
template <class Verifier, class Faelle>
int pruefeInAchtThreads(const Verifier& verifier, const Faelle& faelle) {
    return inAchtThreads([&] {
        Defdaten daten = standardDefdaten();
        int falsch = 0;
        for (int runde = 0; runde < 20; ++runde) {
            for (const auto& f : faelle) {
                falsch += verifier.verify(f.wert, &daten) != f.erwartet;
                if (f.erwartet == 0) {
                    const auto screen = verifier.convertBack(f.wert, &daten);
                    falsch += verifier.convert(screen.first, &daten).first != f.wert;
                }
            }
        }
        return falsch;
    });
}

}  // namespace mirtakrules_51_0::testdaten
