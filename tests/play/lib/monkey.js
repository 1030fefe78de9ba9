// A player who does anything at all, from a seed.

function Monkey(seed) {
    let state = seed;
    let size = [450, 900];
    const draw = limit => (state = (state * 48271) % 2147483647) % limit;
    const pick = list => list[draw(list.length)];
    const anywhere = () => [draw(size[0]), draw(size[1])];

    const moves = [
        [50, () => tap(pick(controls().concat([anywhere()])))],
        [18, () => tap([size[0] / 2 + draw(240) - 120, size[1] * 0.4 + draw(240) - 120])],
        [15, () => tap(arrow() || anywhere())],
        [6, () => drag(anywhere(), anywhere())],
        [6, () => key("Escape")],
        [10, () => wait(pick([0.3, 1, 3, 8]))],
        [2, () => hold(anywhere(), 2.7)],
        [2, () => pinch(pick([0.5, 2]))],
        [2, () => resize(...(size = pick([[360, 780], [540, 960], [1280, 720]])))],
        [2, () => away(pick([5, 1000, 20000]))],
        [1, () => pick([restart, kill])(pick([0, 2000]))],
    ];
    const total = moves.reduce((sum, [weight]) => sum + weight, 0);

    /// Sooner or later there must be something to press again.
    function expectAWayOn() {
        for (let waited = 0; controls().length === 0 && !arrow(); ++waited) {
            expect(waited < 60, "some control can be used within a minute");
            wait(1);
        }
    }

    this.play = count => {
        for (let move = 0; move < count; ++move) {
            // The reader's blocker would end all tapping; it has scripts of its own.
            if (shown("Screen Reader Blocker"))
                key("Shift+Meta+A");
            let chosen = draw(total);
            moves.find(([weight]) => (chosen -= weight) < 0)[1]();
            if (move % 25 === 24)
                expectAWayOn();
        }
    };
}
