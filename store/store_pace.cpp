#include "store_pace.h"

#include "file_error.h"
#include "private_folder.h"
#include "write_journal.h"

#include "config/user_text.h"
#include "link/tracker_session.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace vormel {

namespace {

constexpr const char* FileName = "store-pace";
// Far more than the trackers one user meets; a file beyond it is not this program's.
constexpr off_t LargestFile = 16 * 1024;
constexpr const char* AnswerPacedWord = "answer-paced";
constexpr const char* FixedWord = "fixed";

std::string Folder() {
    return ProgramFolder(EXdgBase::State, "", Tr("Store", "the stores' pace"));
}

using TKnown = std::map<TRecordedIdentity, EKnownPace>;

TRecordedIdentity KeyOf(const TTrackerIdentity& identity) {
    return {identity.Bytes[0], identity.Bytes[1], identity.Bytes[2]};
}

// The file's lines that are understood; nothing when the file is not one to trust.
TKnown ReadKnown(const std::string& path) {
    TKnown known;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return known;
    struct stat info {};
    std::string text;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
        (info.st_mode & (S_IWGRP | S_IWOTH)) == 0 && info.st_size <= LargestFile) {
        char buffer[4096];
        ssize_t count = 0;
        while ((count = ::read(fd, buffer, sizeof buffer)) > 0 &&
               text.size() <= std::size_t(LargestFile))
            text.append(buffer, std::size_t(count));
        if (count < 0 || text.size() > std::size_t(LargestFile))
            text.clear();
    }
    ::close(fd);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        int a = -1, b = -1, c = -1;
        std::string word, rest;
        if (!(fields >> a >> b >> c >> word) || (fields >> rest))
            continue;
        if (a < 0 || a > 255 || b < 0 || b > 255 || c < 0 || c > 255)
            continue;
        const TRecordedIdentity key{std::uint8_t(a), std::uint8_t(b), std::uint8_t(c)};
        if (word == AnswerPacedWord)
            known[key] = EKnownPace::AnswerPaced;
        else if (word == FixedWord)
            known[key] = EKnownPace::FixedOnly;
    }
    return known;
}

} // namespace

bool AnswerPacedStores(EStorePaceAsked asked, EKnownPace known) {
    switch (asked) {
    case EStorePaceAsked::Fixed:
        return false;
    case EStorePaceAsked::Remembered:
        return known == EKnownPace::AnswerPaced;
    case EStorePaceAsked::Fast:
        return known != EKnownPace::FixedOnly;
    }
    return false;
}

std::string StorePacePath() {
    return Folder() + "/" + FileName;
}

EKnownPace KnownStorePace(const TTrackerIdentity& identity) {
    try {
        const TKnown known = ReadKnown(StorePacePath());
        const auto found = known.find(KeyOf(identity));
        return found == known.end() ? EKnownPace::Unknown : found->second;
    } catch (const std::exception&) {
        return EKnownPace::Unknown;
    }
}

void RememberStorePace(const TTrackerIdentity& identity, EKnownPace pace) {
    const std::string folder = Folder();
    MakePrivateFolder(folder);
    TKnown known = ReadKnown(folder + "/" + FileName);
    if (pace == EKnownPace::Unknown)
        known.erase(KeyOf(identity));
    else
        known[KeyOf(identity)] = pace;
    std::string text;
    for (const auto& [key, value] : known)
        text += IdentityText(key) + " " +
                (value == EKnownPace::AnswerPaced ? AnswerPacedWord : FixedWord) + "\n";
    WritePrivateFile(folder, FileName, text);
}

void PaceStores(TSessionHooks& hooks, EStorePaceAsked asked,
                std::function<void(const std::string&)> said) {
    const auto say = [said](const std::string& text) {
        if (said)
            said(text);
    };
    hooks.AnswerPacedStores = [asked, say](const TTrackerIdentity& identity) {
        const EKnownPace known = KnownStorePace(identity);
        if (asked == EStorePaceAsked::Fast && known == EKnownPace::FixedOnly)
            //: %1 is the tracker's identity, three numbers such as "1 2 127"; %2 the file.
            say(Fill(Tr("Store", "stores at the fixed pauses: the tracker (identity %1) is "
                                 "known to need them (%2)"),
                     {IdentityText(KeyOf(identity)), StorePacePath()}));
        return AnswerPacedStores(asked, known);
    };
    hooks.AnswerPacedResult = [say](const TTrackerIdentity& identity,
                                    const std::vector<std::size_t>& restored) {
        const EKnownPace learnt =
            restored.empty() ? EKnownPace::AnswerPaced : EKnownPace::FixedOnly;
        std::string kept;
        try {
            if (KnownStorePace(identity) != learnt)
                RememberStorePace(identity, learnt);
        } catch (const EFileError& error) {
            kept = error.what();
        }
        std::string text;
        if (!restored.empty() && kept.empty())
            //: %1 lists the addresses, such as "3, 7 to 12, 40"; %2 is the tracker's identity.
            text = Fill(Tr("Store", "the answer-paced stores did not all take hold (addresses "
                                    "%1): stored them again at the fixed pauses; the tracker "
                                    "(identity %2) is remembered as needing the fixed pauses"),
                        {AddressList(restored), IdentityText(KeyOf(identity))});
        else if (!restored.empty())
            text = Fill(Tr("Store", "the answer-paced stores did not all take hold (addresses "
                                    "%1): stored them again at the fixed pauses; that the tracker "
                                    "(identity %2) needs them could not be remembered: %3"),
                        {AddressList(restored), IdentityText(KeyOf(identity)), kept});
        else if (!kept.empty())
            text = Fill(Tr("Store", "the tracker's pace could not be remembered: %1"), {kept});
        if (!text.empty())
            say(text);
    };
}

} // namespace vormel
