// A small mutation driver for compilers without libFuzzer. It takes the
// same flags scripts/fuzz gives libFuzzer:
//   fuzz_<target> [-runs=N] [-seed=S] [-max_total_time=SECONDS] [-artifact_prefix=P] CORPUS...
// Every corpus file (or file in a corpus folder) is run once; then, while
// runs or time are left, a corpus entry mutated by a few byte edits, JSON
// extremes or a splice with another entry. The input in hand is kept in
// P + "crash-in-progress" until it returns, so a crash leaves it behind.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

// Defined by the fuzz target this driver is linked with; C linkage keeps the name the same as
// under libFuzzer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Bytes = std::string;

const char* const kExtremes[] = {"0",    "-1",   "1e308", "-2147483648", "2147483647", "4294967296", "1e-45",
                                 "3e9",  "1e30", "null",  "true",        "false",      "\"\"",       "[]",
                                 "{}",   "-0",   "1e6",   "[[[[[[[[",    "\"/etc\"",   "\"..\""};

// A file that cannot be opened reads as an empty input.
Bytes ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Folders are read one level deep, and a path that is neither a folder nor a regular file is
// skipped.
std::vector<Bytes> LoadCorpus(const std::vector<std::string>& paths)
{
    std::vector<Bytes> corpus;
    for (const std::string& p : paths) {
        if (std::filesystem::is_directory(p)) {
            std::vector<std::filesystem::path> files;
            for (const auto& e : std::filesystem::directory_iterator(p))
                if (e.is_regular_file()) files.push_back(e.path());
            // Directory order is unspecified; sorting keeps corpus indices stable, so a seed picks
            // the same entries again.
            std::sort(files.begin(), files.end());
            for (const auto& f : files) corpus.push_back(ReadAll(f));
        } else if (std::filesystem::is_regular_file(p)) {
            corpus.push_back(ReadAll(p));
        }
    }
    return corpus;
}

// All choices draw on one seeded generator, so adding or reordering a Pick changes every mutation
// after it for a given seed.
class Mutator {
public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    Bytes Mutate(const std::vector<Bytes>& corpus)
    {
        // Edits a copy; the corpus itself never grows or changes. One to four edits follow, each
        // applied to the result of the one before.
        Bytes b = corpus[Pick(corpus.size())];
        const size_t edits = 1 + Pick(4);
        for (size_t i = 0; i < edits; ++i) Edit(b, corpus);
        return b;
    }

private:
    // Uniform in [0, n - 1]. The zero case keeps n - 1 from wrapping round to the largest size_t.
    size_t Pick(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(random_); }

    // A number, literal or bracket in the text, or any position.
    size_t TokenStart(const Bytes& b)
    {
        // Bounded, since a text may hold no token at all. On an empty text b[0] is the string's
        // terminator, which matches nothing, and the fallback returns 0.
        for (int tries = 0; tries < 16; ++tries) {
            const size_t at = Pick(b.size());
            if (std::isdigit(static_cast<unsigned char>(b[at])) || b[at] == '"' || b[at] == '[' || b[at] == 't' ||
                b[at] == 'f' || b[at] == 'n')
                return at;
        }
        return Pick(b.size() + 1);
    }

    void Edit(Bytes& b, const std::vector<Bytes>& corpus)
    {
        switch (Pick(7)) {
        case 0:
            if (!b.empty()) b[Pick(b.size())] ^= static_cast<char>(1u << Pick(8));
            break;
        case 1:
            if (!b.empty()) b[Pick(b.size())] = static_cast<char>(Pick(256));
            break;
        case 2: b.insert(b.begin() + static_cast<long>(Pick(b.size() + 1)), static_cast<char>(Pick(256))); break;
        case 3:
            if (!b.empty()) {
                const size_t at = Pick(b.size());
                // Removes 1 to 64 bytes, never past the end.
                b.erase(at, 1 + Pick(std::min<size_t>(64, b.size() - at)));
            }
            break;
        case 4: {
            // A JSON token replaced by an extreme value.
            const size_t at = TokenStart(b);
            // The token runs to the next delimiter: in {"hp": 12}, starting at the 1, "12" is
            // replaced. Starting at the bracket of [1,2] replaces "[1", which also unbalances the
            // text. On a delimiter or at the end the range is empty and the value is inserted.
            size_t end = at;
            while (end < b.size() && std::string(",]}: \n").find(b[end]) == std::string::npos) ++end;
            b.replace(at, end - at, kExtremes[Pick(std::size(kExtremes))]);
            break;
        }
        case 5:
            if (!b.empty()) {
                const size_t at = Pick(b.size());
                const size_t length = 1 + Pick(std::min<size_t>(256, b.size() - at));
                // substr makes a separate string, so inserting into b cannot disturb the piece
                // being copied.
                b.insert(Pick(b.size() + 1), b.substr(at, length));
            }
            break;
        default: {
            const Bytes& other = corpus[Pick(corpus.size())];
            // An empty entry has nothing to splice, so this edit leaves b as it is.
            if (other.empty()) break;
            const size_t from = Pick(other.size());
            b.insert(Pick(b.size() + 1), other.substr(from, 1 + Pick(std::min<size_t>(512, other.size() - from))));
            break;
        }
        }
    }

    std::mt19937 random_;
};

void RunOne(const Bytes& input, const std::string& inProgress)
{
    // The temporary stream closes at the end of this statement, so the input is written out before
    // the target runs and can crash.
    if (!inProgress.empty()) std::ofstream(inProgress, std::ios::binary | std::ios::trunc) << input;
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

// Matches only at the start and with the equals sign: "-runs=500" yields "500", while "-runs" is
// no match. On a mismatch `value` is left alone.
bool Flag(const std::string& arg, const char* name, std::string& value)
{
    const std::string prefix = std::string("-") + name + "=";
    if (arg.rfind(prefix, 0) != 0) return false;
    value = arg.substr(prefix.size());
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    // Negative means no limit on runs, as zero seconds means no limit on time.
    long long runs = -1;
    unsigned seed = 1;
    double maxSeconds = 0;
    std::string artifactPrefix;
    std::vector<std::string> paths;
    // An argument with a leading dash that matches no flag is ignored; one without a dash is a
    // corpus path.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        std::string v;
        if (Flag(arg, "runs", v)) runs = std::stoll(v);
        else if (Flag(arg, "seed", v)) seed = static_cast<unsigned>(std::stoul(v));
        else if (Flag(arg, "max_total_time", v)) maxSeconds = std::stod(v);
        else if (Flag(arg, "artifact_prefix", v)) artifactPrefix = v;
        else if (arg.rfind("-", 0) != 0) paths.push_back(arg);
    }
    const std::vector<Bytes> corpus = LoadCorpus(paths);
    const std::string inProgress = artifactPrefix.empty() ? std::string() : artifactPrefix + "crash-in-progress";
    for (const Bytes& input : corpus) RunOne(input, inProgress);
    std::printf("replayed %zu inputs\n", corpus.size());

    // With neither limit positive the driver only replays, so the loop below cannot run for ever.
    // With both set, whichever is reached first ends it.
    const bool mutate = !corpus.empty() && (runs > 0 || maxSeconds > 0);
    // Taken after the replay, so the time limit covers mutated inputs only.
    const auto start = std::chrono::steady_clock::now();
    auto timeLeft = [&] {
        return maxSeconds <= 0 ||
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < maxSeconds;
    };
    Mutator mutator(seed);
    long long done = 0;
    while (mutate && (runs < 0 || done < runs) && timeLeft()) {
        RunOne(mutator.Mutate(corpus), inProgress);
        ++done;
    }
    if (done > 0) std::printf("ran %lld mutated inputs (seed %u)\n", done, seed);
    // Reached only once every input has returned.
    if (!inProgress.empty()) std::filesystem::remove(inProgress);
    return 0;
}
