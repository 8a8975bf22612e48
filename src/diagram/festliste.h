// Room for at most N values, made once with what holds it: filling it allocates nothing,
// and one value too many is refused loudly instead of dropped.
#pragma once
#include <cstddef>
#include <stdexcept>

template <typename T, std::size_t N>
class Festliste {
  public:
    void push_back(const T& wert) {
        if (anzahl == N) throw std::length_error("Festliste: kein Platz mehr");
        werte[anzahl++] = wert;
    }
    void clear() { anzahl = 0; }
    int size() const { return int(anzahl); }
    bool empty() const { return anzahl == 0; }
    T& operator[](int i) { return werte[i]; }
    const T& operator[](int i) const { return werte[i]; }
    T& back() { return werte[anzahl - 1]; }
    const T& back() const { return werte[anzahl - 1]; }
    T* begin() { return werte; }
    T* end() { return werte + anzahl; }
    const T* begin() const { return werte; }
    const T* end() const { return werte + anzahl; }
    static constexpr int kapazitaet = int(N);

  private:
    T werte[N] = {};
    std::size_t anzahl = 0;
};
