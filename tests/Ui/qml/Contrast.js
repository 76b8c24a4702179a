.pragma library

// Relative luminance and contrast ratio of two colours, as the accessibility guidelines
// define them.

function luminance(c) {
    function channel(v) {
        return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
    }
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
}

function ratio(a, b) {
    var la = luminance(a), lb = luminance(b)
    return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
}

// A text as the screen shows it. shown and hidden are grabs of the screen with the text and
// without it, box the text's rectangle on them. Its colour is taken where it is drawn
// strongest (a stroke too thin to cover a whole pixel never reaches its colour); under are
// the colours that its strokes cover.
function drawnText(shown, hidden, box) {
    var text = {
        "colour": null,
        "under": []
    }
    var best = 1
    for (var y = Math.max(0, Math.ceil(box.y)); y < Math.min(shown.height, box.y + box.height); ++y) {
        for (var x = Math.max(0, Math.ceil(box.x)); x < Math.min(shown.width, box.x + box.width); ++x) {
            var drawn = shown.pixel(x, y)
            var under = hidden.pixel(x, y)
            if (drawn.r === under.r && drawn.g === under.g && drawn.b === under.b)
                continue
            text.under.push(under)
            var contrast = ratio(drawn, under)
            if (contrast > best) {
                best = contrast
                text.colour = drawn
            }
        }
    }
    return text
}

// The contrast of a drawn text: its colour against the weakest of what it covers.
function drawnRatio(text) {
    if (text.colour === null)
        return 1
    return text.under.reduce(function (weakest, under) {
        return Math.min(weakest, ratio(text.colour, under))
    }, Infinity)
}
