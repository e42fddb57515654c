/*
 * Turns the names in a page's final-group boxes into certificate data, for the click and for the
 * gesture. All three entry points first ask certificateOf for a shown certificate and do nothing
 * without one. The click and the rating-list gesture then pass through finalGroups, which checks
 * the whole set of boxes before the first write. The gesture takes two calls: gestureQuestion
 * supplies the question, and runGesture, called after the answer, looks the definition up again.
 */
#include "followup/top/certificate_actions.h"

#include "followup/top/all_players_csv.h"
#include "followup/top/certificate_export.h"
#include "followup/top/group_code_gate.h"
#include "followup/top/place_offsets.h"

namespace followup {
namespace {

const CertificateDef* certificateOf(const SystemDef& system) {
    // topPageDef is asked just for systems that have a page. Null also stands for a certificate
    // that is not shown, so callers need a single test.
    if (!hasTopPage(system.id)) return nullptr;
    const CertificateDef& def = topPageDef(system.id).certificate;
    return def.shown ? &def : nullptr;
}

CertificatePage texts(const CertificateDef& def) {
    return {QString::fromUtf8(def.suffix), QString::fromUtf8(def.ratingAbort)};
}

// The final groups of the page with their places; a name the gate refuses stops the export.
std::optional<std::vector<CertificateGroup>> finalGroups(const SystemDef& system,
                                                         const CertificateDef& def,
                                                         const PageState& page,
                                                         std::vector<platform::Message>& told) {
    std::vector<CertificateGroup> groups;
    for (const CertificateRowDef& row : def.rows) {
        const TopCode c = topCode(page.box(row.slot));
        // The first refused box ends the loop and drops the groups gathered so far, so no partial
        // list reaches the export. nullopt means refused; an empty vector means the page has no
        // certificate rows.
        if (!c.accepted()) {
            told.push_back(topCodeRefusal(QString::fromUtf8(system.groupSlots[row.slot].label), c));
            return std::nullopt;
        }
        groups.push_back({c.trimmed(), row.firstPlace, row.places});
    }
    return groups;
}

// The offsets the build of the first stage records, for its groups that are named.
void recordOffsets(const SystemDef& system, const PageState& page, TopContext& ctx,
                   const shell::DisplayIo& io, std::vector<platform::Message>& told) {
    // The first stage is read without a check, so a page with clickRecordsOffsets needs at least
    // one stage.
    const StageDef& stage = system.stages[0];
    std::vector<PlaceOffset> offsets;
    for (const OffsetDef& o : stage.offsets) {
        const TopCode c = topCode(page.box(stage.targets[o.target]));
        // The test is named(), not accepted() as in finalGroups: a box that fails it is passed
        // over without a message.
        if (c.named()) offsets.push_back({c.trimmed(), o.offset});
    }
    if (offsets.empty()) return;
    platform::Outcome written =
        writePlaceOffsets(ctx.work, offsets, page.klasse, ctx.today, ctx.displayDir, io);
    for (platform::Message& m : written.messages) told.push_back(std::move(m));
}

}  // namespace

std::vector<platform::Message> exportFinalGroups(const SystemDef& system, const PageState& page,
                                                 bool female, TopContext& ctx,
                                                 const shell::DisplayIo& io) {
    std::vector<platform::Message> told;
    const CertificateDef* def = certificateOf(system);
    if (!def) return told;
    const std::optional<std::vector<CertificateGroup>> groups =
        finalGroups(system, *def, page, told);
    if (!groups) return told;
    for (platform::Message& m :
         exportCertificateData(ctx.work, LongNameSource::Participants, female, page.klasse, *groups,
                               texts(*def), ctx.displayDir, io)
             .messages)
        told.push_back(std::move(m));
    // The export's messages are kept but not whether it was done, which is why the offsets are
    // recorded after a failed write as well.
    if (def->clickRecordsOffsets) recordOffsets(system, page, ctx, io, told);
    return told;
}

std::optional<platform::Message> gestureQuestion(const SystemDef& system,
                                                 const store::WorkFolder& work) {
    const CertificateDef* def = certificateOf(system);
    if (!def) return std::nullopt;
    // The rating table is not looked for here; if it is missing, exportCertificateData says so
    // after the question.
    if (def->gesture == CertificateGesture::RatingList) return ratingListQuestion();
    if (!allPlayersCsvOffered(work)) return std::nullopt;
    return allPlayersCsvQuestion();
}

GestureDone runGesture(const SystemDef& system, const PageState& page, bool female, TopContext& ctx,
                       const shell::DisplayIo& io) {
    GestureDone done;
    const CertificateDef* def = certificateOf(system);
    if (!def) return done;
    // This file covers all players, so the final-group boxes are not checked.
    if (def->gesture == CertificateGesture::AllPlayersCsv) {
        AllPlayersCsv csv = writeAllPlayersCsv(ctx.work, ctx.displayDir, io);
        done.messages = std::move(csv.outcome.messages);
        done.lines = std::move(csv.lines);
        return done;
    }
    const std::optional<std::vector<CertificateGroup>> groups =
        finalGroups(system, *def, page, done.messages);
    if (!groups) return done;
    // finalGroups adds a message just when it refuses, so this assignment replaces an empty list.
    done.messages = exportCertificateData(ctx.work, LongNameSource::RatingList, female, page.klasse,
                                          *groups, texts(*def), ctx.displayDir, io)
                        .messages;
    return done;
}

}  // namespace followup
