/*
 * Exports the final groups of a two-group TOP page for certificates, by click or by gesture.
 * twoGroupCertificate picks the table that steers both paths; without one they do nothing. The
 * groups come from the boxes of the stage 0 targets, paired by index with the places in that
 * table. The click writes names and groups and, where the table says so, the offsets;
 * gestureQuestion and runGesture branch on the same gesture value, so the question fits what is
 * run.
 */
#include "followup/top/two_group_exports.h"

#include "followup/top/all_players_csv.h"
#include "followup/top/certificate_export.h"
#include "followup/top/group_code_gate.h"
#include "followup/top/place_offsets.h"

namespace followup {
namespace {

// First place and number of places: {9, 8} stands for 9-16. The order has to match the stage's
// targets, as finalGroups pairs them by index.
constexpr FinalPlacesDef kEightEightFinals[] = {{1, 8}, {9, 8}};
// The ranges join up without a gap: 1-4, 5-12 and 13-16.
constexpr FinalPlacesDef kFourEightFourFinals[] = {{1, 4}, {5, 8}, {13, 4}};

constexpr TwoGroupCertificateDef kEightEight = {kEightEightFinals, true,
                                                CertificateGesture::AllPlayersCsv};
constexpr TwoGroupCertificateDef kFourEightFour = {kFourEightFourFinals, false,
                                                   CertificateGesture::RatingList};

// The two-group pages add nothing after "Dort 'Top16' auswählen !" and tell a missing rating
// list as a missing participant import.
const CertificatePage& pageTexts() {
    // Built once, at the first call, so the returned reference stays valid.
    static const CertificatePage texts{
        {}, QStringLiteral("Abbruch:  keine Click-tt Teilnehmer vorhanden !")};
    return texts;
}

// The final groups of the page with their places; a name the gate refuses stops the export.
std::optional<std::vector<CertificateGroup>> finalGroups(const SystemDef& system,
                                                         const TwoGroupCertificateDef& def,
                                                         const PageState& page,
                                                         std::vector<platform::Message>& told) {
    std::vector<CertificateGroup> groups;
    const StageDef& stage = system.stages[0];
    // Stops at the shorter list, so neither index runs past its end.
    for (std::size_t i = 0; i < def.finals.size() && i < stage.targets.size(); ++i) {
        const int slot = stage.targets[i];
        const TopCode c = topCode(page.box(slot));
        if (!c.accepted()) {
            told.push_back(topCodeRefusal(QString::fromUtf8(system.groupSlots[slot].label), c));
            // Groups collected so far are dropped: the page is exported whole or not at all.
            return std::nullopt;
        }
        groups.push_back({c.trimmed(), def.finals[i].firstPlace, def.finals[i].places});
    }
    return groups;
}

// o.target is an index into stage.targets, which yields the slot and so the box. Unnamed boxes are
// skipped, and if none is named nothing is written.
void recordOffsets(const SystemDef& system, const PageState& page, TopContext& ctx,
                   const shell::DisplayIo& io, std::vector<platform::Message>& told) {
    const StageDef& stage = system.stages[0];
    std::vector<PlaceOffset> offsets;
    for (const OffsetDef& o : stage.offsets) {
        const TopCode c = topCode(page.box(stage.targets[o.target]));
        if (c.named()) offsets.push_back({c.trimmed(), o.offset});
    }
    if (offsets.empty()) return;
    platform::Outcome written =
        writePlaceOffsets(ctx.work, offsets, page.klasse, ctx.today, ctx.displayDir, io);
    for (platform::Message& m : written.messages) told.push_back(std::move(m));
}

void append(std::vector<platform::Message>& to, std::vector<platform::Message> from) {
    for (platform::Message& m : from) to.push_back(std::move(m));
}

}  // namespace

const TwoGroupCertificateDef* twoGroupCertificate(TopSystem id) {
    switch (id) {
        case TopSystem::Top16_8_8:
            return &kEightEight;
        case TopSystem::Top16_4_8_4:
            return &kFourEightFour;
        // Top12_6_6 lands here too, along with the systems that are not two-group ones.
        default:
            return nullptr;
    }
}

std::vector<platform::Message> exportFinalGroups(const SystemDef& system, const PageState& page,
                                                 bool female, TopContext& ctx,
                                                 const shell::DisplayIo& io) {
    std::vector<platform::Message> told;
    const TwoGroupCertificateDef* def = twoGroupCertificate(system.id);
    if (!def) return told;
    const std::optional<std::vector<CertificateGroup>> groups =
        finalGroups(system, *def, page, told);
    // A refused name ends the click before the export, and the offsets are not written either.
    if (!groups) return told;
    append(told, exportCertificateData(ctx.work, LongNameSource::Participants, female, page.klasse,
                                       *groups, pageTexts(), ctx.displayDir, io)
                     .messages);
    // Runs whatever the export reported, since its messages are passed on without being examined.
    if (def->clickRecordsOffsets) recordOffsets(system, page, ctx, io, told);
    return told;
}

// The rating list question is asked without a condition, the one for the file of all players only
// if allPlayersCsvOffered agrees.
std::optional<platform::Message> gestureQuestion(const SystemDef& system,
                                                 const store::WorkFolder& work) {
    const TwoGroupCertificateDef* def = twoGroupCertificate(system.id);
    if (!def) return std::nullopt;
    if (def->gesture == CertificateGesture::RatingList) return ratingListQuestion();
    if (!allPlayersCsvOffered(work)) return std::nullopt;
    return allPlayersCsvQuestion();
}

GestureDone runGesture(const SystemDef& system, const PageState& page, bool female, TopContext& ctx,
                       const shell::DisplayIo& io) {
    GestureDone done;
    const TwoGroupCertificateDef* def = twoGroupCertificate(system.id);
    if (!def) return done;
    // This branch does not read the final groups, so a refused box name cannot stop it.
    if (def->gesture == CertificateGesture::AllPlayersCsv) {
        AllPlayersCsv csv = writeAllPlayersCsv(ctx.work, ctx.displayDir, io);
        done.messages = std::move(csv.outcome.messages);
        done.lines = std::move(csv.lines);
        return done;
    }
    const std::optional<std::vector<CertificateGroup>> groups =
        finalGroups(system, *def, page, done.messages);
    if (!groups) return done;
    // The assignment loses no message, because finalGroups adds one only when it returns no
    // groups. done.lines stays empty on this path.
    done.messages = exportCertificateData(ctx.work, LongNameSource::RatingList, female, page.klasse,
                                          *groups, pageTexts(), ctx.displayDir, io)
                        .messages;
    return done;
}

}  // namespace followup
