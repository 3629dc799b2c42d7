/*
 * Paints sprites at the pixel width they are shown at and keeps them in an atlas, found by path
 * and width. `picture` paints a missing one on the spot, while `prepare` does several ahead of
 * time on threads, choosing widths by the same rule so that both find the same entries. Portraits
 * take a different way: they are rendered at a whole zoom, kept as bitmaps and reduced to the
 * width asked for. All bitmaps are premultiplied once, before they are reduced or reach the atlas.
 */
#include "platform/device/sprite_cache.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

#include "platform/assets/assets.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/device/portrait.h"
#include "platform/device/svg.h"

namespace platform::device {
namespace {

constexpr float kLongestSide = 4096;
/// A sprite wanted in more sizes than this is growing or shrinking, and makes do with coarse steps from then on.
constexpr std::size_t kExactSizes = 8;
// Neighbouring steps differ by a factor of about 1.41.
constexpr float kStepsPerDoubling = 2;
/// Painting threads beside the game's own. The rasteriser fills its pixels on the others.
constexpr unsigned kMostHelpers = 7;

// Rounds to the nearest value: 200 at alpha 128 becomes (25600 + 127) / 255 = 100. Running it
// twice on a picture would darken its soft edges.
void premultiply(Bitmap& picture) {
    for (std::size_t i = 0; i < picture.pixels.size(); i += Bitmap::kChannels) {
        std::uint8_t* pixel = &picture.pixels[i];
        if (pixel[3] == 255) continue;
        for (int c = 0; c < 3; ++c) pixel[c] = static_cast<std::uint8_t>((pixel[c] * pixel[3] + 127) / 255);
    }
}

/// The rasteriser's smoothing leaves a trace of transparency where two shapes meet, which does not count.
bool isOpaque(const Bitmap& picture) {
    for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += Bitmap::kChannels) {
        if (picture.pixels[alpha] < 250) return false;
    }
    return true;
}

/// How much of pixel `index` lies between two positions.
float overlap(int index, float from, float to) {
    // Pixel 2 between 1.5 and 2.25 gives 2.25 - 2 = 0.25. The result is negative where the two do
    // not touch, so callers pass only pixels that do.
    return std::min(static_cast<float>(index + 1), to) - std::max(static_cast<float>(index), from);
}

/// Each pixel is the average of the area of the source that it covers.
Bitmap reduced(const Bitmap& source, int width, int height) {
    // The source has to be premultiplied, or the colour of clear pixels would bleed into the
    // edges.
    Bitmap picture(width, height);
    // From 300 to 200 pixels the step is 1.5, so pixel 1 covers 1.5 to 3: half of source pixel 1
    // and all of pixel 2.
    const Vec2 step = Vec2(source.width, source.height) / Vec2(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Vec2 from = Vec2(x, y) * step;
            // Rounding could otherwise carry the last pixel past the edge of the source.
            const Vec2 to = glm::min(from + step, Vec2(source.width, source.height));
            Vec4 sum(0);
            for (int v = static_cast<int>(from.y); static_cast<float>(v) < to.y; ++v) {
                for (int u = static_cast<int>(from.x); static_cast<float>(u) < to.x; ++u) {
                    const std::uint8_t* pixel = source.at(u, v);
                    sum += Vec4(pixel[0], pixel[1], pixel[2], pixel[3]) * overlap(u, from.x, to.x) *
                           overlap(v, from.y, to.y);
                }
            }
            const Vec4 average = glm::min(sum / (step.x * step.y) + 0.5f, 255.0f);
            for (int c = 0; c < Bitmap::kChannels; ++c) picture.at(x, y)[c] = static_cast<std::uint8_t>(average[c]);
        }
    }
    return picture;
}

}  // namespace

// Keeps one bitmap a path, at the highest zoom asked for so far, and a lower zoom gets that same
// larger one. A later call with a higher zoom replaces the picture behind a reference returned
// earlier.
const Bitmap& Portraits::picture(Assets& assets, const std::string& path, int zoom) {
    Entry& entry = entries_[path];
    if (entry.zoom < zoom) {
        entry = {renderPortrait(assets.readJson(path), zoom), zoom};
        premultiply(entry.picture);
    }
    return entry.picture;
}

// Paints one portrait a call, which spreads the work over many calls. The path is taken off the
// list before painting, so one that fails is not tried here again.
void Portraits::prepareNext(Assets& assets) {
    if (!unprepared_) {
        unprepared_ = assets.list("sprites");
        std::erase_if(*unprepared_, [](const std::string& path) { return !path.ends_with(".json"); });
    }
    if (unprepared_->empty()) return;
    const std::string path = std::move(unprepared_->back());
    unprepared_->pop_back();
    try {
        picture(assets, path, 1);
    } catch (const Error&) {  // NOLINT(bugprone-empty-catch)
        // It is reported if it is ever shown.
    }
}

const SpritePicture& SpriteCache::picture(Assets& assets, const ui::Sprite& sprite, float scale) {
    Entry& entry = entries_[sprite.path];
    // The width is settled before the entry is added, so a new size does not count itself among
    // the known ones.
    const auto [found, isNew] = entry.byWidth.try_emplace(widthFor(entry, sprite, scale));
    if (!isNew || entry.broken) return found->second;
    try {
        const Bitmap painted = paint(assets, sprite, found->first);
        found->second = {atlas_.add(painted), isOpaque(painted)};
    } catch (const Error& error) {
        // From now on every size of this path yields an empty picture without another attempt, and
        // the error is logged once rather than at each frame.
        entry.broken = true;
        log::error("{}: {}", sprite.path, error.what());
    }
    return found->second;
}

// Gives the exact width while few sizes are known, and for any size already there. After that it
// rounds up to a step, so pictures are shrunk rather than stretched: 100 gives log2 * 2 = 13.3,
// then 14, and so 2^7 = 128.
int SpriteCache::widthFor(const Entry& entry, const ui::Sprite& sprite, float scale, std::span<const int> listed) {
    // Limits the longer side, whichever it is: a sprite of 100 by 200 may be at most 2048 wide.
    const float widest = kLongestSide * sprite.size.x / std::max(sprite.size.x, sprite.size.y);
    const auto pixels = [&](float width) {
        return std::max(static_cast<int>(std::lround(std::min(width, widest))), 1);
    };
    const int exact = pixels(sprite.size.x * scale);
    const bool isKnown = entry.byWidth.contains(exact) || std::ranges::find(listed, exact) != listed.end();
    if (entry.byWidth.size() + listed.size() < kExactSizes || isKnown) return exact;
    const float steps = std::ceil(std::log2(static_cast<float>(exact)) * kStepsPerDoubling);
    return pixels(std::exp2(steps / kStepsPerDoubling));
}

// Works in four stages: list what is missing, read the files, paint on several threads, and add to
// the atlas. Only painting leaves the calling thread, so the assets, the atlas and the log are
// used from that one alone.
void SpriteCache::prepare(Assets& assets, std::span<const Wanted> wanted) {
    struct Job {
        Entry* entry;
        int width;
        int height;
        const ui::Sprite* sprite;
        std::string document;
        Bitmap painted;
        std::exception_ptr failure;
    };
    std::vector<Job> jobs;
    // The sizes that this frame is to paint the drawing at count as its own from the first, as they would one by one.
    std::vector<int> listed;
    for (const auto& [sprite, scale] : wanted) {
        if (sprite->isPortrait()) continue;
        Entry& entry = entries_[sprite->path];
        if (entry.broken) continue;
        listed.clear();
        for (const Job& job : jobs) {
            if (job.entry == &entry) listed.push_back(job.width);
        }
        const int width = widthFor(entry, *sprite, scale, listed);
        // The same size wanted twice in a frame becomes one job.
        if (entry.byWidth.contains(width) || std::ranges::find(listed, width) != listed.end()) continue;
        const int height =
            std::max(static_cast<int>(std::lround(static_cast<float>(width) * sprite->size.y / sprite->size.x)), 1);
        jobs.push_back({&entry, width, height, sprite, {}, {}, {}});
    }
    // One is painted as quickly where it is asked for.
    if (jobs.size() < 2) return;
    for (Job& job : jobs) {
        try {
            job.document = assets.read(job.sprite->path);
        } catch (...) {
            // Failures are carried along in the job, because an exception that escapes a thread's
            // function ends the program.
            job.failure = std::current_exception();
        }
    }

    // Each index is handed out once, so no two threads touch the same job and the jobs need no
    // lock.
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            Job& job = jobs[i];
            if (job.failure) continue;
            try {
                job.painted = rasteriseSvg(std::move(job.document), job.sprite->size, job.width, job.height);
                premultiply(job.painted);
            } catch (...) {
                job.failure = std::current_exception();
            }
        }
    };
    {
        // Ten jobs on 4 hardware threads get min(9, 7, 3) = 3 helpers, with the calling thread as
        // the fourth painter. An unknown thread count is reported as 0 and still gives one helper.
        const unsigned helpers = std::min({static_cast<unsigned>(jobs.size()) - 1, kMostHelpers,
                                           std::max(std::thread::hardware_concurrency(), 2u) - 1});
        // The threads join when this block ends, so every job is finished before the atlas reads
        // it.
        std::vector<std::jthread> threads;
        threads.reserve(helpers);
        for (unsigned i = 0; i < helpers; ++i) threads.emplace_back(work);
        work();
    }

    // The atlas takes them in the order in which they were shown, as it would have one by one.
    for (Job& job : jobs) {
        auto [found, isNew] = job.entry->byWidth.try_emplace(job.width);
        if (!isNew) continue;
        try {
            // Thrown again here so that a failed job is marked and logged just as in `picture`.
            // Anything other than an Error goes on to the caller.
            if (job.failure) std::rethrow_exception(job.failure);
            found->second = {atlas_.add(job.painted), isOpaque(job.painted)};
        } catch (const Error& error) {
            job.entry->broken = true;
            log::error("{}: {}", job.sprite->path, error.what());
        }
    }
}

Bitmap SpriteCache::paint(Assets& assets, const ui::Sprite& sprite, int width) {
    const int height =
        std::max(static_cast<int>(std::lround(static_cast<float>(width) * sprite.size.y / sprite.size.x)), 1);
    if (!sprite.isPortrait()) {
        Bitmap drawing = rasteriseSvg(assets.read(sprite.path), sprite.size, width, height);
        premultiply(drawing);
        return drawing;
    }
    // A portrait wanted wider than its own size is rendered at double zoom.
    const int zoom = static_cast<float>(width) > sprite.size.x ? 2 : 1;
    const Bitmap& portrait = portraits_.picture(assets, sprite.path, zoom);
    // Portraits are only ever reduced here. If the rendered one is narrower than `width`, it is
    // returned as it is, so the bitmap may be smaller than the width it is filed under.
    return width < portrait.width ? reduced(portrait, width, height) : portrait;
}

}  // namespace platform::device
