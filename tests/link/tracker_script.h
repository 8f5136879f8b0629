#pragma once
// Scripts of a well-behaved tracker for the fake port: the hello and identity, the reply to
// each read request and the answer to each store request.

#include "config/config_image.h"
#include "fake_serial_port.h"
#include "link/tracker_link.h"
#include "tests/support/pattern_byte.h"

#include <chrono>

namespace vormel::test {

using namespace std::chrono_literals;

// How soon a tracker's reply is in after the request: well inside the 50 ms pause.
inline constexpr auto TrackerDelay = 4ms;

// The pattern memory as an image: a shifted reply shows.
inline TConfigImage SampleImage() {
    TConfigImage image;
    for (std::size_t address = 0; address < TConfigImage::Size; ++address)
        image.Set(address, PatternByte(address));
    return image;
}

inline TBytes HelloAnswer(std::uint8_t lastAddress) {
    return {'A', 'T', 1, 2, lastAddress};
}

inline void ExpectHello(TFakeSerialPort& port, TBytes answer) {
    port.Expect(Bytes("!")).Answer(std::move(answer), TrackerDelay);
}

// The read requests of 0..lastAddress in `order`, each answered from `memory`.
inline void ExpectReads(TFakeSerialPort& port, const TConfigImage& memory, int lastAddress,
                        EReadOrder order = EReadOrder::Ascending) {
    for (int i = 0; i <= lastAddress; ++i) {
        const int a = order == EReadOrder::Ascending ? i : lastAddress - i;
        port.Expect({'R', std::uint8_t(a)}).Answer({memory.At(std::size_t(a))}, TrackerDelay);
    }
}

// Pass `pass` of a confirmed read.
inline void ExpectPass(TFakeSerialPort& port, const TConfigImage& memory, int lastAddress,
                       int pass) {
    ExpectReads(port, memory, lastAddress, PassOrder(pass));
}

inline void ExpectStores(TFakeSerialPort& port, const TConfigImage& image, int lastAddress,
                         bool answered = true) {
    for (int a = 0; a <= lastAddress; ++a) {
        const std::uint8_t value = image.At(std::size_t(a));
        port.Expect({'W', std::uint8_t(a), value});
        if (answered)
            port.Answer({value}, TrackerDelay);
    }
}

inline void ExpectEnd(TFakeSerialPort& port) {
    port.Expect(Bytes("$"));
}

// A whole command of a tracker whose range ends at `lastAddress`: the hello and identity, the
// reads (or stores) of the range answered, the end byte.
inline void ExpectWholeRead(TFakeSerialPort& port, const TConfigImage& memory,
                            std::uint8_t lastAddress) {
    ExpectHello(port, HelloAnswer(lastAddress));
    ExpectReads(port, memory, lastAddress);
    ExpectEnd(port);
}

inline void ExpectWholeWrite(TFakeSerialPort& port, const TConfigImage& image,
                             std::uint8_t lastAddress) {
    ExpectHello(port, HelloAnswer(lastAddress));
    ExpectStores(port, image, lastAddress);
    ExpectEnd(port);
}

// The bytes a read of 0..lastAddress sends, from the hello to the end byte.
inline TBytes ReadStream(int lastAddress) {
    TBytes bytes{'!'};
    for (int a = 0; a <= lastAddress; ++a)
        bytes.insert(bytes.end(), {'R', std::uint8_t(a)});
    bytes.push_back('$');
    return bytes;
}

} // namespace vormel::test
