/*
 * Keeps a number as little-endian bytes and converts it at each read and write, so that a record
 * field is used like a plain T. Reads go through value() and changes through setValue(); the
 * compound operators read, compute, cast back to T and store.
 */
#pragma once
// Little-endian numbers stored as plain bytes, so that a record built from them has
// no padding, alignment 1 and the exact layout of the logger's memory image on any
// host. Reads and writes convert explicitly.
#include <QtEndian>
#include <cstring>
#include <type_traits>

template <typename T>
struct LittleEndian
{
    static_assert(std::is_arithmetic<T>::value, "numbers only");
    unsigned char bytes[sizeof(T)];

    T value() const
    {
        // A floating-point number passes through an unsigned integer of its size, so its bits are
        // reordered and its value is never rounded.
        if constexpr (std::is_floating_point<T>::value) {
            using Bits = typename std::conditional<sizeof(T) == 4, quint32, quint64>::type;
            const Bits bits = qFromLittleEndian<Bits>(bytes);
            T v;
            std::memcpy(&v, &bits, sizeof v);
            return v;
        } else {
            return qFromLittleEndian<T>(bytes);
        }
    }
    void setValue(T v)
    {
        if constexpr (std::is_floating_point<T>::value) {
            using Bits = typename std::conditional<sizeof(T) == 4, quint32, quint64>::type;
            Bits bits;
            std::memcpy(&bits, &v, sizeof v);
            qToLittleEndian(bits, bytes);
        } else {
            qToLittleEndian(v, bytes);
        }
    }

    operator T() const { return value(); }
    LittleEndian& operator=(T v) { setValue(v); return *this; }
    // The bitwise operators suit integer types only; a floating-point instance compiles as long as
    // none of them is used.
    LittleEndian& operator|=(T v) { setValue(T(value() | v)); return *this; }
    LittleEndian& operator&=(T v) { setValue(T(value() & v)); return *this; }
    LittleEndian& operator^=(T v) { setValue(T(value() ^ v)); return *this; }
    LittleEndian& operator+=(T v) { setValue(T(value() + v)); return *this; }
    LittleEndian& operator-=(T v) { setValue(T(value() - v)); return *this; }
    // The cast cuts the promoted result back to T, so a LeU16 holding 65535 becomes 0.
    LittleEndian& operator++() { setValue(T(value() + 1)); return *this; }
    LittleEndian& operator--() { setValue(T(value() - 1)); return *this; }
};

using LeU16 = LittleEndian<quint16>;
using LeI16 = LittleEndian<qint16>;
using LeU32 = LittleEndian<quint32>;
using LeI32 = LittleEndian<qint32>;
using LeF32 = LittleEndian<float>;
using LeF64 = LittleEndian<double>;

static_assert(sizeof(LeU16) == 2 && alignof(LeU16) == 1, "byte-exact");
static_assert(sizeof(LeU32) == 4 && alignof(LeU32) == 1, "byte-exact");
static_assert(sizeof(LeF32) == 4 && alignof(LeF32) == 1, "byte-exact");
// Lets memcpy move whole records built from these fields.
static_assert(std::is_trivially_copyable<LeU32>::value, "copied as bytes");
