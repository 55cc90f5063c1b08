// Digest and block cipher throughput, ours beside the system's crypto
// library (linked into this benchmark only). The Ratio benchmarks time both
// over the same buffer in one loop and report ours / peer. Our cipher takes
// one block per call, or a whole buffer per call; the peer is timed both on
// the whole buffer in one call and on one block per call.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <chrono>
#include <vector>

#include "base/cipher.h"
#include "base/digest.h"
#include "base/internal/cipher_path.h"

namespace {

// Compares the speed of our MD5 and 16-byte block cipher with OpenSSL's. Each benchmark wraps a
// side as a callable that takes an output buffer, and hands it to Throughput, which times one
// side, or to Ratio, which times two in turn. They all read the same fixed input and write
// elsewhere, so no run changes the data of the next. Cipher keys are set up in constructors,
// outside the timed loops. The size is 4096 whole blocks; the block loops and the unpadded peer
// rely on there being no remainder.
constexpr size_t BufferSize = 64 * 1024;

const std::vector<unsigned char>& Buffer()
{
    static const std::vector<unsigned char> buffer = [] {
        std::vector<unsigned char> b(BufferSize);
        // As 131 is odd, the bytes run through all 256 values before repeating: 7, 138, 13 (269 -
        // 256) and so on.
        for (size_t i = 0; i < b.size(); ++i)
            b[i] = static_cast<unsigned char>(i * 131 + 7);
        return b;
    }();
    return buffer;
}

const unsigned char Key[16] = {0x2b, 0x7e, 0x15, 0x16, 0x28, 0xae, 0xd2, 0xa6,
                               0xab, 0xf7, 0x15, 0x88, 0x09, 0xcf, 0x4f, 0x3c};

void OurDigest(unsigned char* out)
{
    // A fresh object per call, so starting and finishing the digest are timed too, as they are in
    // the peer's one-shot EVP_Digest.
    xCrypt::eMD5 md5;
    md5.Write(Buffer().data(), static_cast<unsigned>(Buffer().size()));
    md5.Final();
    // Storing one result byte and showing it to DoNotOptimize keeps the compiler from dropping the
    // digest; the rest of out stays untouched.
    benchmark::DoNotOptimize(out[0] = md5.GetBuf()[0]);
}

void PeerDigest(unsigned char* out)
{
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    EVP_Digest(Buffer().data(), Buffer().size(), md, &length, EVP_md5(), nullptr);
    benchmark::DoNotOptimize(out[0] = md[0]);
}

struct eOurCipher {
    xCrypt::eCipher cipher;
    eOurCipher() { cipher.Init(Key); }
    void Encrypt(unsigned char* out)
    {
        const unsigned char* in = Buffer().data();
        for (size_t at = 0; at < BufferSize; at += 16)
            cipher.Encrypt(out + at, in + at);
        benchmark::ClobberMemory();
    }
    // Decrypts the plain input pattern, not the output of Encrypt: any 16 bytes are a valid block,
    // and only the time matters.
    void Decrypt(unsigned char* out)
    {
        const unsigned char* in = Buffer().data();
        for (size_t at = 0; at < BufferSize; at += 16)
            cipher.Decrypt(out + at, in + at);
        benchmark::ClobberMemory();
    }
};

// Ours a whole buffer at a time, as the peer's whole-buffer call.
struct eOurBufferCipher {
    xCrypt::eCipher cipher;
    eOurBufferCipher() { cipher.Init(Key); }
    void Encrypt(unsigned char* out)
    {
        // The last argument counts blocks, not bytes: 65536 / 16 = 4096.
        cipher.Encrypt(out, Buffer().data(), BufferSize / 16);
        benchmark::ClobberMemory();
    }
    void Decrypt(unsigned char* out)
    {
        cipher.Decrypt(out, Buffer().data(), BufferSize / 16);
        benchmark::ClobberMemory();
    }
};

// Electronic code book without padding, the whole buffer in one call.
struct ePeerCipher {
    // A context is set up for one direction, so there are two, both owned here.
    EVP_CIPHER_CTX* enc = EVP_CIPHER_CTX_new();
    EVP_CIPHER_CTX* dec = EVP_CIPHER_CTX_new();
    ePeerCipher()
    {
        EVP_EncryptInit_ex(enc, EVP_aes_128_ecb(), nullptr, Key, nullptr);
        EVP_DecryptInit_ex(dec, EVP_aes_128_ecb(), nullptr, Key, nullptr);
        // Without padding, Update writes every whole block at once and no Final call is needed.
        // With it, decryption would hold back the last block. The setting must follow the Init
        // call.
        EVP_CIPHER_CTX_set_padding(enc, 0);
        EVP_CIPHER_CTX_set_padding(dec, 0);
    }
    ~ePeerCipher()
    {
        EVP_CIPHER_CTX_free(enc);
        EVP_CIPHER_CTX_free(dec);
    }
    // A copy would free the same two contexts a second time.
    ePeerCipher(const ePeerCipher&) = delete;
    ePeerCipher& operator=(const ePeerCipher&) = delete;
    void Encrypt(unsigned char* out)
    {
        int length = 0;
        EVP_EncryptUpdate(enc, out, &length, Buffer().data(), static_cast<int>(BufferSize));
        benchmark::ClobberMemory();
    }
    void Decrypt(unsigned char* out)
    {
        int length = 0;
        EVP_DecryptUpdate(dec, out, &length, Buffer().data(), static_cast<int>(BufferSize));
        benchmark::ClobberMemory();
    }
    // One library call per block, 4096 in all, so its cost per call is counted. Successive calls
    // can share the context because this mode carries nothing from one block to the next.
    void EncryptBlocks(unsigned char* out)
    {
        const unsigned char* in = Buffer().data();
        int length = 0;
        for (size_t at = 0; at < BufferSize; at += 16)
            EVP_EncryptUpdate(enc, out + at, &length, in + at, 16);
        benchmark::ClobberMemory();
    }
    void DecryptBlocks(unsigned char* out)
    {
        const unsigned char* in = Buffer().data();
        int length = 0;
        for (size_t at = 0; at < BufferSize; at += 16)
            EVP_DecryptUpdate(dec, out + at, &length, in + at, 16);
        benchmark::ClobberMemory();
    }
};

// Our cipher on its table path, as on a processor without AES instructions.
struct eTablesForced {
    eTablesForced() { xCrypt::xRijndael::xInternal::ForceTables(true); }
    // The switch is global and is set to false, not to its former value, so these objects must not
    // be nested: the inner one's end would also end the outer one's effect.
    ~eTablesForced() { xCrypt::xRijndael::xInternal::ForceTables(false); }
    eTablesForced(const eTablesForced&) = delete;
    eTablesForced& operator=(const eTablesForced&) = delete;
};

template <class Run>
void Throughput(benchmark::State& state, Run run)
{
    std::vector<unsigned char> out(BufferSize);
    for (auto _ : state)
        run(out.data());
    // Assumes that each run handles exactly BufferSize bytes; the library divides the total by the
    // measured time.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * BufferSize));
}

// Times both sides over the same buffer each iteration; "ratio" above 1
// means ours is slower.
template <class Ours, class Peer>
void Ratio(benchmark::State& state, Ours ours, Peer peer)
{
    using clock = std::chrono::steady_clock;
    std::vector<unsigned char> out(BufferSize);
    clock::duration ourTime{}, peerTime{};
    for (auto _ : state) {
        const auto t0 = clock::now();
        ours(out.data());
        const auto t1 = clock::now();
        peer(out.data());
        // The clock is read before either sum is updated, so the bookkeeping falls outside both
        // spans. The benchmark's own time column covers both sides together.
        peerTime += clock::now() - t1;
        ourTime += t1 - t0;
    }
    const double bytes = double(state.iterations()) * BufferSize;
    const double ourSeconds = std::chrono::duration<double>(ourTime).count();
    const double peerSeconds = std::chrono::duration<double>(peerTime).count();
    // Megabytes of 1e6 bytes: 10,000 iterations are 655.36 MB, which in 0.5 s gives 1310.72.
    state.counters["ours_MBps"] = bytes / ourSeconds / 1e6;
    state.counters["peer_MBps"] = bytes / peerSeconds / 1e6;
    state.counters["ratio"] = ourSeconds / peerSeconds;
}

void BM_Digest_Ours(benchmark::State& s) { Throughput(s, OurDigest); }
void BM_Digest_Peer(benchmark::State& s) { Throughput(s, PeerDigest); }
void BM_Digest_Ratio(benchmark::State& s) { Ratio(s, OurDigest, PeerDigest); }

void BM_Encrypt_Ours(benchmark::State& s)
{
    eOurCipher c;
    Throughput(s, [&](unsigned char* out) { c.Encrypt(out); });
}
void BM_Encrypt_Peer(benchmark::State& s)
{
    ePeerCipher c;
    Throughput(s, [&](unsigned char* out) { c.Encrypt(out); });
}
// Sets our 4096 single-block calls beside one peer call, so our cost per call weighs on the ratio.
void BM_Encrypt_Ratio(benchmark::State& s)
{
    eOurCipher ours;
    ePeerCipher peer;
    Ratio(s, [&](unsigned char* out) { ours.Encrypt(out); }, [&](unsigned char* out) { peer.Encrypt(out); });
}
void BM_Decrypt_Ratio(benchmark::State& s)
{
    eOurCipher ours;
    ePeerCipher peer;
    Ratio(s, [&](unsigned char* out) { ours.Decrypt(out); }, [&](unsigned char* out) { peer.Decrypt(out); });
}
// Call for call: both sides make 4096 single-block calls.
void BM_EncryptBlock_Ratio(benchmark::State& s)
{
    eOurCipher ours;
    ePeerCipher peer;
    Ratio(s, [&](unsigned char* out) { ours.Encrypt(out); }, [&](unsigned char* out) { peer.EncryptBlocks(out); });
}
void BM_DecryptBlock_Ratio(benchmark::State& s)
{
    eOurCipher ours;
    ePeerCipher peer;
    Ratio(s, [&](unsigned char* out) { ours.Decrypt(out); }, [&](unsigned char* out) { peer.DecryptBlocks(out); });
}
// Ours a buffer at a time beside the peer's whole-buffer call (the target
// ratio at most 2, at least half the peer's speed).
void BM_EncryptBuffer_Ratio(benchmark::State& s)
{
    eOurBufferCipher ours;
    ePeerCipher peer;
    Ratio(s, [&](unsigned char* out) { ours.Encrypt(out); }, [&](unsigned char* out) { peer.Encrypt(out); });
}
void BM_DecryptBuffer_Ratio(benchmark::State& s)
{
    eOurBufferCipher ours;
    ePeerCipher peer;
    Ratio(s, [&](unsigned char* out) { ours.Decrypt(out); }, [&](unsigned char* out) { peer.Decrypt(out); });
}
void BM_Encrypt_Tables(benchmark::State& s)
{
    // Declared before the cipher, so that the key setup also runs with the tables forced, and the
    // switch is reset only after the last use.
    const eTablesForced tables;
    eOurCipher c;
    Throughput(s, [&](unsigned char* out) { c.Encrypt(out); });
}
void BM_Decrypt_Tables(benchmark::State& s)
{
    const eTablesForced tables;
    eOurCipher c;
    Throughput(s, [&](unsigned char* out) { c.Decrypt(out); });
}

}  // namespace

BENCHMARK(BM_Digest_Ours);
BENCHMARK(BM_Digest_Peer);
BENCHMARK(BM_Digest_Ratio);
BENCHMARK(BM_Encrypt_Ours);
BENCHMARK(BM_Encrypt_Peer);
BENCHMARK(BM_Encrypt_Ratio);
BENCHMARK(BM_Decrypt_Ratio);
BENCHMARK(BM_EncryptBlock_Ratio);
BENCHMARK(BM_DecryptBlock_Ratio);
BENCHMARK(BM_EncryptBuffer_Ratio);
BENCHMARK(BM_DecryptBuffer_Ratio);
BENCHMARK(BM_Encrypt_Tables);
BENCHMARK(BM_Decrypt_Tables);
