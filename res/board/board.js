// The court board, redrawn from /board.json as the desk publishes it (event stream, or
// polling when streams fail). Every text goes through textContent: names come from users.
(function () {
  "use strict";

  var main = document.getElementById("board");
  var status = document.getElementById("etat");
  var display = document.body.classList.contains("ecran") ||
      new URLSearchParams(location.search).get("ecran") === "1";
  if (display) document.body.className = "ecran";

  var version = -1;
  var seen = null;        // match id -> what was shown of it, to highlight changes
  var board = null;
  var search = null;      // the search field, kept across redraws
  var pollTimer = 0;
  var pageTimer = 0;
  var page = 0;
  var events = null;      // the event stream, opened again when the page comes back

  // The page's texts in the desk's language: the page's own until a board brings them.
  var pageTexts = {};
  try { pageTexts = JSON.parse(document.getElementById("textes").textContent); } catch (e) { /* keys */ }
  // The text of a key, each %s replaced by the next argument.
  function t(key) {
    var texts = board && board.textes;
    var text = texts && typeof texts[key] === "string" ? texts[key]
        : typeof pageTexts[key] === "string" ? pageTexts[key] : key;
    var args = arguments, n = 1;
    return text.replace(/%s/g, function () { return n < args.length ? String(args[n++]) : ""; });
  }

  function el(tag, cls, text) {
    var e = document.createElement(tag);
    if (cls) e.className = cls;
    if (text !== undefined && text !== null) e.textContent = text;
    return e;
  }

  function category(m) {
    return m.tableau ? (m.categorie ? m.categorie + " \u2014 " + m.tableau : m.tableau) : m.categorie;
  }

  function sides(m, winner) {
    var ul = el("ul", "sides");
    m.cotes.forEach(function (s, i) {
      var li = el("li", winner === i + 1 ? "side winner" : "side");
      li.appendChild(el("span", "name", s.nom || t("aDeterminer")));
      if (s.club) {
        li.appendChild(document.createTextNode(" "));
        li.appendChild(el("span", "club", s.club));
      }
      ul.appendChild(li);
    });
    return ul;
  }

  // "appelé 14:32 · Court 3" of a called match, its number from the second call on.
  function callText(a) {
    if (!a) return "";
    return a.n > 1 ? t("appeleEncore", a.heure, a.court, a.n) : t("appele", a.heure, a.court);
  }

  // When a coming match plays: its planned time, then the estimate when it differs, or a
  // stalled court's delay.
  function when(m, key, none) {
    var text = m.pasAvant ? t(key, m.pasAvant) : t(none);
    if (m.estime && m.estime !== m.pasAvant) text += " \u00b7 " + t("vers", m.estime);
    else if (!m.estime && m.retard > 0) text += " \u00b7 " + t("retardMin", m.retard);
    return text;
  }

  // A match's lines as shown, in order: the one place their texts are composed (as
  // MatchLines in src/board/BoardHtml.cpp, which draws the page without a script). Each is
  // [class, text]; null stands for the two sides.
  function matchLines(m, form) {
    var lines = [];
    if (form === "now") lines.push(["when", t("enCoursDepuis", m.depuis)]);
    if (form === "next") lines.push(["when", when(m, "pasAvant", "horaireAVenir")]);
    if (form === "next" && m.appel) lines.push(["call", callText(m.appel)]);
    if (form === "result" && m.court) lines.push(["when", m.court]);
    lines.push(["cat", category(m)]);
    lines.push(null);
    if (form === "result") lines.push(["score", m.score]);
    return lines;
  }

  // One match; `form` is "now", "next" or "result".
  function match(m, form, changed) {
    var li = el("li", "match");
    li.dataset.id = String(m.id);
    matchLines(m, form).forEach(function (line) {
      li.appendChild(line ? el("p", line[0], line[1]) : sides(m, form === "result" ? m.vainqueur : 0));
    });
    var key = JSON.stringify(m);
    if (seen && seen[form + m.id] !== key) li.classList.add("changed");
    changed[form + m.id] = key;
    return li;
  }

  function nextLine(p) {
    var n = p.prochain;
    if (n.etat === "en_cours") return t("enCoursSur", n.court, n.depuis);
    if (n.etat === "a_venir")
      return when(n, "PasAvant", "HoraireAVenir") + (n.court ? ", " + n.court : "") +
        (n.appel ? " \u00b7 " + callText(n.appel) : "");
    if (n.etat === "reporte") return t("reporte");
    return t("termine");
  }

  // A player's lines under the name: what comes next, then each result (as PlayerLines in
  // src/board/BoardHtml.cpp). `results`: the board's results by id.
  function playerLines(p, results) {
    var lines = [["next", nextLine(p)]];
    p.resultats.forEach(function (id) {
      var r = results[id];
      if (!r) return;
      var mine = r.cotes[0].nom === p.nom ? 1 : 2;
      var other = r.cotes[mine === 1 ? 1 : 0].nom || "?";
      var verdict = r.vainqueur === mine ? t("gagne") : r.vainqueur ? t("perdu") : t("joue");
      lines.push(["result", t("contre", verdict, other) + (r.score ? " : " + r.score : "")]);
    });
    return lines;
  }

  function fold(text) {
    return text.normalize("NFD").replace(/[\u0300-\u036f]/g, "").toLowerCase();
  }

  function section(id, title) {
    var s = el("section");
    s.id = id;
    var h = el("h2", null, title);
    h.id = "t-" + id;
    s.setAttribute("aria-labelledby", h.id);
    s.appendChild(h);
    return s;
  }

  // A player as the search shows him (the same text as the page drawn without a script),
  // his buttons beside.
  function playerBlock(p, results) {
    var div = el("div", "player");
    div.appendChild(el("span", "name", p.nom));
    if (p.club) {
      div.appendChild(document.createTextNode(" "));
      div.appendChild(el("span", "club", p.club));
    }
    playerLines(p, results).forEach(function (line) { div.appendChild(el("p", line[0], line[1])); });
    return div;
  }

  function playerRow(p, results) {
    var li = el("li", "row");
    li.appendChild(playerBlock(p, results));
    li.appendChild(actions(p));
    return li;
  }

  function resultsById() {
    var results = {};
    board.resultats.forEach(function (r) { results[r.id] = r; });
    return results;
  }

  function drawPlayers(list) {
    list.replaceChildren();
    if (!board) return;
    var q = fold(search.value.trim());
    if (!q) {
      list.appendChild(el("li", "empty", t("tapez")));
      return;
    }
    var results = resultsById();
    var found = board.joueurs.filter(function (p) { return fold(p.nom).indexOf(q) >= 0; });
    if (!found.length) list.appendChild(el("li", "empty", t("aucunJoueur")));
    found.slice(0, 50).forEach(function (p) { list.appendChild(playerRow(p, results)); });
    if (found.length > 50) list.appendChild(el("li", "empty", t("precisez")));
  }

  function render(b) {
    if (!b || b.v !== 2 || b.version === version) return;
    version = b.version;
    board = b;
    var changed = {};
    var frag = document.createDocumentFragment();

    var top = el("header", "top");
    document.documentElement.lang = t("langue");
    if (!flashTimer) document.title = t("titre");
    top.appendChild(el("h1", null, b.tournoi || t("titre")));
    var meta = [b.club, b.date].filter(Boolean);
    meta.push(t("misAJour", b.genere));
    top.appendChild(el("p", "meta", meta.join(" \u00b7 ")));
    frag.appendChild(top);
    if (!display) {
      watch(b);
      var followed = drawFollowed();
      if (followed) frag.appendChild(followed);
    }

    var courts = section("courts", t("surLesCourts"));
    var grid = el("div", "courts");
    b.courts.forEach(function (c) {
      var card = el("article", "court");
      card.appendChild(el("h3", null, c.nom));
      if (!c.enCours.length) {
        card.appendChild(el("p", "free", t("libre")));
      } else {
        var now = el("ul", "now");
        c.enCours.forEach(function (m) { now.appendChild(match(m, "now", changed)); });
        card.appendChild(now);
      }
      if (c.suivants.length) {
        card.appendChild(el("h4", null, t("ensuite")));
        var next = el("ol", "next");
        c.suivants.forEach(function (m) { next.appendChild(match(m, "next", changed)); });
        card.appendChild(next);
      }
      grid.appendChild(card);
    });
    if (!b.courts.length) grid.appendChild(el("p", "empty", t("aucunCourt")));
    courts.appendChild(grid);
    frag.appendChild(courts);

    var res = section("resultats", t("resultats"));
    if (!b.resultats.length) {
      res.appendChild(el("p", "empty", t("aucunResultat")));
    } else {
      var ol = el("ol", "results");
      b.resultats.forEach(function (m) { ol.appendChild(match(m, "result", changed)); });
      res.appendChild(ol);
    }
    frag.appendChild(res);

    var players = section("joueurs", t("ouJeJoue"));
    var box = el("div", "search");
    var label = el("label", null, t("votreNom"));
    label.htmlFor = "cherche";
    if (!search) {
      search = el("input");
      search.id = "cherche";
      search.type = "search";
      search.autocomplete = "off";
      search.addEventListener("input", function () {
        drawPlayers(document.getElementById("liste-joueurs"));
      });
    }
    box.appendChild(label);
    box.appendChild(search);
    players.appendChild(box);
    var list = el("ul", "players");
    list.id = "liste-joueurs";
    players.appendChild(list);
    frag.appendChild(players);

    var hadFocus = document.activeElement === search;
    var focusedButton = buttonKey(document.activeElement);
    main.replaceChildren(frag);
    if (hadFocus) search.focus();
    drawPlayers(list);
    seen = changed;
    if (display) paginate();
    else {
      writesChanged();
      refocus(focusedButton);
    }
  }

  // Drawn again at once, the same board (a player followed or no longer).
  function redraw() {
    var b = board;
    version = -1;
    render(b);
  }

  // The screen form shows the courts a screenful at a time, turning every 15 s.
  var pages = [];
  function paginate() {
    var cards = Array.prototype.slice.call(main.querySelectorAll(".court"));
    cards.forEach(function (c) { c.hidden = false; });
    pages = [];
    if (!cards.length) return;
    var grid = cards[0].parentNode;
    var room = window.innerHeight - grid.getBoundingClientRect().top - 16;
    var rows = [];
    cards.forEach(function (c) {
      var r = c.getBoundingClientRect();
      var row = rows.length && Math.abs(rows[rows.length - 1].top - r.top) < 2 ? rows[rows.length - 1] : null;
      if (!row) { row = { top: r.top, bottom: r.bottom, cards: [] }; rows.push(row); }
      row.bottom = Math.max(row.bottom, r.bottom);
      row.cards.push(c);
    });
    var current = null;
    rows.forEach(function (row) {
      if (!current || row.bottom - current.top > room) {
        current = { top: row.top, cards: [] };
        pages.push(current);
      }
      current.cards = current.cards.concat(row.cards);
    });
    if (page >= pages.length) page = 0;
    showPage();
  }
  function showPage() {
    if (pages.length < 2) return;
    pages.forEach(function (p, i) { p.cards.forEach(function (c) { c.hidden = i !== page; }); });
  }
  if (display) {
    pageTimer = window.setInterval(function () {
      if (pages.length < 2) return;
      page = (page + 1) % pages.length;
      showPage();
    }, 15000);
    window.addEventListener("resize", function () { paginate(); });
  }

  function poll() {
    fetch("board.json", { cache: "no-cache" })
      .then(function (r) { return r.ok ? r.json() : null; })
      .then(function (b) { status.textContent = ""; render(b); })
      .catch(function () { status.textContent = t("connexionPerdue"); });
  }
  function startPolling() {
    if (!pollTimer) pollTimer = window.setInterval(poll, 10000);
  }
  function stopPolling() {
    if (pollTimer) window.clearInterval(pollTimer);
    pollTimer = 0;
  }

  function connect() {
    if (!window.EventSource) {
      startPolling();
      return;
    }
    if (events) events.close();
    events = new EventSource("events");
    events.addEventListener("board", function (e) {
      stopPolling();
      status.textContent = "";
      var b = null;
      try { b = JSON.parse(e.data); } catch (err) { /* the next event or poll redraws */ }
      // A public server announces a large board by its version alone: fetched (gzipped).
      if (b && !b.courts && b.snapshot) poll(); else if (b) render(b);
    });
    events.addEventListener("error", startPolling);
  }

  // --- Followed players and their alerts ---------------------------------------------------
  // Kept in the phone (localStorage) for the day: the ids followed and, for each, what was
  // last told of his next match, so that a change while the page was closed still alerts.
  var STORE = "tressil.suivis";
  var follow = { jour: "", ids: [], vus: {} };
  try {
    var stored = JSON.parse(window.localStorage.getItem(STORE) || "null");
    if (stored && Array.isArray(stored.ids)) {
      follow.jour = typeof stored.jour === "string" ? stored.jour : "";
      follow.ids = stored.ids.filter(function (id) { return typeof id === "number"; });
      follow.vus = stored.vus && typeof stored.vus === "object" ? stored.vus : {};
    }
  } catch (e) { /* private browsing or a damaged entry: nothing followed */ }
  function keep() {
    try { window.localStorage.setItem(STORE, JSON.stringify(follow)); } catch (e) { /* full */ }
  }
  function following(id) { return follow.ids.indexOf(id) >= 0; }

  var audio = null;       // made on a tap: browsers play sound only after one
  var armed = false;
  var wakeLock = null;
  var flashTimer = 0;
  var flashText = "";
  var banner = null;      // the alert's banner, above the board

  // The tap that allows sound (and, on a secure page, keeps the screen on).
  function arm() {
    try {
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!audio && Context) audio = new Context();
      if (audio && audio.state === "suspended") audio.resume();
    } catch (e) { audio = null; }
    armed = true;
    keepAwake();
  }
  function keepAwake() {
    if (!armed || !follow.ids.length || !window.isSecureContext || !navigator.wakeLock) return;
    if (wakeLock && !wakeLock.released) return;
    navigator.wakeLock.request("screen").then(function (l) { wakeLock = l; }, function () {});
  }

  // Three short beeps made by the page itself.
  function beep() {
    if (!audio) return;
    try {
      var at = audio.currentTime + 0.05;
      for (var i = 0; i < 3; ++i) {
        var osc = audio.createOscillator();
        var gain = audio.createGain();
        osc.type = "sine";
        osc.frequency.value = 880;
        gain.gain.setValueAtTime(0.0001, at);
        gain.gain.exponentialRampToValueAtTime(0.4, at + 0.02);
        gain.gain.exponentialRampToValueAtTime(0.0001, at + 0.18);
        osc.connect(gain);
        gain.connect(audio.destination);
        osc.start(at);
        osc.stop(at + 0.2);
        at += 0.3;
      }
    } catch (e) { /* no sound: the banner and the title still say it */ }
  }

  function flash(text) {
    flashText = text;
    document.title = "(!) " + flashText;
    if (flashTimer) return;
    var on = true;
    flashTimer = window.setInterval(function () {
      on = !on;
      document.title = on ? "(!) " + flashText : t("titre");
    }, 1000);
  }
  // The page was looked at: the title stops calling.
  function looked() {
    if (!flashTimer) return;
    window.clearInterval(flashTimer);
    flashTimer = 0;
    document.title = t("titre");
  }
  document.addEventListener("pointerdown", looked, true);
  document.addEventListener("keydown", looked, true);

  function alertPlayers(lines) {
    if (!banner) return;
    var list = banner.querySelector("ul");
    lines.forEach(function (line) { list.appendChild(el("li", null, line)); });
    banner.hidden = false;
    beep();
    if (navigator.vibrate) {
      try { navigator.vibrate([300, 150, 300]); } catch (e) { /* not allowed yet */ }
    }
    flash(lines[lines.length - 1]);
  }

  // What is told of a player's next match: which, its state, its call, court and time.
  function stateOf(p) {
    var n = p.prochain || {};
    return {
      m: n.match || "", e: n.etat || "", n: n.appel ? n.appel.n || 1 : 0,
      c: n.appel ? n.appel.court : n.court || "", h: n.estime || n.pasAvant || ""
    };
  }
  function minutes(hhmm) {
    var m = /^(\d\d):(\d\d)$/.exec(hhmm || "");
    return m ? Number(m[1]) * 60 + Number(m[2]) : null;
  }

  // Each followed player's next match against what he was last told: called (again),
  // launched, or moved to another court or by 15 minutes or more.
  function watch(b) {
    var day = (b.tournoi || "") + "|" + (b.date || "");
    if (follow.jour !== day) {
      if (follow.jour) follow = { jour: day, ids: [], vus: {} };
      follow.jour = day;
    }
    var lines = [];
    b.joueurs.forEach(function (p) {
      if (!following(p.id)) return;
      var now = stateOf(p);
      var was = follow.vus[p.id];
      follow.vus[p.id] = now;
      if (!was || was.m !== now.m && now.e !== "en_cours" && !now.n) return;
      if (now.e === "en_cours") {
        if (was.e !== "en_cours" || was.m !== now.m) lines.push(t("alerteLance", p.nom, p.prochain.court));
      } else if (now.e === "a_venir" && now.n && (was.m !== now.m || now.n > was.n)) {
        lines.push(t("alerteAppel", p.nom, now.c));
      } else if (now.e === "a_venir" && was.e === "a_venir") {
        var a = minutes(now.h), z = minutes(was.h);
        if (now.c !== was.c || a !== null && z !== null && Math.abs(a - z) >= 15) {
          lines.push(t("alerteDeplace", p.nom, now.h, now.c));
        } else {
          // Small steps add up: the next alert counts from what was last told.
          now.c = was.c;
          now.h = was.h;
        }
      }
    });
    keep();
    if (lines.length) alertPlayers(lines);
  }

  function toggleFollow(id) {
    var at = follow.ids.indexOf(id);
    if (at >= 0) {
      follow.ids.splice(at, 1);
      delete follow.vus[id];
      // Nobody left to wait for: the screen may sleep again.
      if (!follow.ids.length && wakeLock && !wakeLock.released) wakeLock.release().catch(function () {});
    } else {
      follow.ids.push(id);
      var p = board && board.joueurs.filter(function (q) { return q.id === id; })[0];
      if (p) follow.vus[id] = stateOf(p);
      arm();
    }
    keep();
    redraw();
  }

  // A player's buttons: follow, and the score of his match in progress when the desk
  // takes results.
  function actions(p) {
    var box = el("div", "actions");
    var on = following(p.id);
    var b = el("button", on ? "follow on" : "follow", on ? t("nePlusSuivre") : t("suivre"));
    b.type = "button";
    b.dataset.key = "suivre-" + p.id;
    b.setAttribute("aria-pressed", on ? "true" : "false");
    b.addEventListener("click", function () { toggleFollow(p.id); });
    box.appendChild(b);
    if (board && board.resultatsOuverts === true && p.prochain.etat === "en_cours") {
      var s = el("button", "propose", t("notreScore"));
      s.type = "button";
      s.dataset.key = "score-" + p.id;
      s.addEventListener("click", function () { openScore(p.prochain.match); });
      box.appendChild(s);
    }
    return box;
  }

  // The followed players' next matches, at the top of the page.
  function drawFollowed() {
    var shown = board.joueurs.filter(function (p) { return following(p.id); });
    if (!shown.length) return null;
    var s = section("suivis", t("suivis"));
    if (!window.isSecureContext) s.appendChild(el("p", "hint", t("ecranAllume")));
    if (!armed) {
      var a = el("button", "arm", t("armer"));
      a.type = "button";
      a.dataset.key = "armer";
      a.addEventListener("click", function () { arm(); redraw(); });
      s.appendChild(a);
    } else {
      s.appendChild(el("p", "hint", t("alerteArmee")));
    }
    var results = resultsById();
    var ul = el("ul", "players");
    shown.forEach(function (p) { ul.appendChild(playerRow(p, results)); });
    s.appendChild(ul);
    return s;
  }

  function buttonKey(node) {
    return node && node.dataset && node.dataset.key ? node.dataset.key : "";
  }
  function refocus(key) {
    if (!key) return;
    var b = main.querySelector('[data-key="' + key + '"]');
    if (b) b.focus();
  }

  // --- "Je suis arrivé" and "Notre score" --------------------------------------------------
  // Drawn once above the board and kept across its redraws: what is typed stays.
  var writes = null;
  var arrival = null;
  var score = null;
  var scoreMatch = "";

  function field(form, label, input) {
    var l = el("label", null, label);
    l.htmlFor = input.id;
    form.appendChild(l);
    form.appendChild(input);
    return input;
  }
  function codeInput(id) {
    var i = el("input");
    i.id = id;
    i.type = "text";
    i.inputMode = "numeric";
    i.autocomplete = "off";
    i.maxLength = 6;
    i.pattern = "[0-9]{4,6}";
    return i;
  }
  function formButtons(form, close) {
    var row = el("p", "buttons");
    var send = el("button", "send", t("envoyer"));
    send.type = "submit";
    var shut = el("button", null, t("fermer"));
    shut.type = "button";
    shut.addEventListener("click", close);
    row.appendChild(send);
    row.appendChild(shut);
    form.appendChild(row);
    var answer = el("p", "answer");
    answer.setAttribute("role", "status");
    answer.setAttribute("aria-live", "polite");
    form.appendChild(answer);
    return { send: send, answer: answer };
  }

  function buildWrites() {
    writes = el("div", "writes");
    writes.id = "ecrire";
    var open = el("button", "open", t("jeSuisArrive"));
    open.id = "ouvre-arrivee";
    open.type = "button";
    open.hidden = true;
    open.addEventListener("click", function () { openArrival(); });
    writes.appendChild(open);

    arrival = el("form", "write");
    arrival.id = "arrivee";
    arrival.hidden = true;
    arrival.noValidate = true;
    arrival.appendChild(el("h2", null, t("jeSuisArrive")));
    arrival.fields = el("div");
    arrival.appendChild(arrival.fields);
    var who = el("select");
    who.id = "arrivee-joueur";
    arrival.who = field(arrival.fields, t("votreNom"), who);
    arrival.code = field(arrival.fields, t("codeDuJour"), codeInput("arrivee-code"));
    var ab = formButtons(arrival, function () { arrival.hidden = true; });
    arrival.send = ab.send;
    arrival.answer = ab.answer;
    arrival.addEventListener("submit", function (e) {
      e.preventDefault();
      sendArrival();
    });
    writes.appendChild(arrival);

    score = el("form", "write");
    score.id = "score";
    score.hidden = true;
    score.noValidate = true;
    score.appendChild(el("h2", null, t("notreScore")));
    score.fields = el("div");
    score.appendChild(score.fields);
    score.what = el("p", "cat");
    score.fields.appendChild(score.what);
    var winner = el("fieldset", "winner");
    winner.appendChild(el("legend", null, t("vainqueur")));
    score.sides = [];
    [1, 2].forEach(function (side) {
      var l = el("label");
      var r = el("input");
      r.type = "radio";
      r.name = "vainqueur";
      r.value = String(side);
      r.id = "vainqueur-" + side;
      l.appendChild(r);
      var name = el("span");
      l.appendChild(name);
      score.sides.push({ radio: r, name: name });
      winner.appendChild(l);
    });
    score.fields.appendChild(winner);
    var text = el("input");
    text.id = "score-texte";
    text.type = "text";
    text.autocomplete = "off";
    text.maxLength = 40;
    score.text = field(score.fields, t("score"), text);
    score.code = field(score.fields, t("codeDuJour"), codeInput("score-code"));
    var sb = formButtons(score, function () { score.hidden = true; });
    score.send = sb.send;
    score.answer = sb.answer;
    score.addEventListener("submit", function (e) {
      e.preventDefault();
      sendScore();
    });
    writes.appendChild(score);
    main.parentNode.insertBefore(writes, main);
  }

  function buildBanner() {
    banner = el("div", "alert");
    banner.id = "alerte";
    banner.setAttribute("role", "alert");
    banner.hidden = true;
    banner.appendChild(el("ul"));
    var seenButton = el("button", null, t("vu"));
    seenButton.type = "button";
    seenButton.addEventListener("click", function () {
      banner.hidden = true;
      banner.querySelector("ul").replaceChildren();
      looked();
    });
    banner.appendChild(seenButton);
    main.parentNode.insertBefore(banner, main);
  }

  // The match in progress a score is for, as the board shows it now.
  function playing(id) {
    var found = null;
    board.courts.forEach(function (c) {
      c.enCours.forEach(function (m) { if (m.id === id) found = m; });
    });
    return found;
  }

  // The forms follow the board: who may still arrive, which match the score is for, and
  // whether the desk takes them at all.
  function writesChanged() {
    if (!writes || !board) return;
    var arrivals = board.arriveesOuvertes === true;
    var results = board.resultatsOuverts === true;
    writes.querySelector("#ouvre-arrivee").hidden = !arrivals;
    arrival.fields.hidden = !arrivals;
    arrival.send.hidden = !arrivals;
    if (!arrivals && !arrival.hidden) arrival.answer.textContent = t("ferme");
    var who = arrival.who;
    var coming = board.joueurs.filter(function (p) { return p.prochain.etat === "a_venir"; });
    var ids = coming.map(function (p) { return p.id; }).join(",");
    if (who.dataset.ids !== ids) {
      var chosen = who.value;
      var options = [el("option", null, t("choisir"))];
      options[0].value = "";
      coming.forEach(function (p) {
        var o = el("option", null, p.club ? p.nom + " (" + p.club + ")" : p.nom);
        o.value = String(p.id);
        options.push(o);
      });
      who.replaceChildren.apply(who, options);
      who.value = chosen;
      if (who.value !== chosen) who.value = "";
      who.dataset.ids = ids;
    }
    score.fields.hidden = !results;
    score.send.hidden = !results;
    if (!results && !score.hidden) score.answer.textContent = t("ferme");
    var m = scoreMatch && playing(scoreMatch);
    if (m) {
      score.what.textContent = [m.court, category(m)].filter(Boolean).join(" \u00b7 ");
      m.cotes.forEach(function (side, i) { score.sides[i].name.textContent = side.nom || t("aDeterminer"); });
    }
  }

  function openArrival() {
    if (!writes) return;
    score.hidden = true;
    arrival.hidden = false;
    arrival.answer.textContent = board && board.arriveesOuvertes !== true ? t("ferme") : "";
    arrival.scrollIntoView({ block: "start" });
    if (!arrival.fields.hidden) arrival.who.focus();
  }

  function openScore(id) {
    if (!writes) return;
    arrival.hidden = true;
    scoreMatch = id;
    score.sides.forEach(function (s) { s.radio.checked = false; });
    score.text.value = "";
    score.answer.textContent = "";
    score.hidden = false;
    writesChanged();
    score.scrollIntoView({ block: "start" });
    score.sides[0].radio.focus();
  }

  // The answer in words: `done` says what a 202 means.
  function say(form, status, answer, done) {
    var j = answer || {};
    var text;
    if (status === 202) text = done(j);
    else if (status === 403 && j.motif === "code") text = t("codeErrone");
    else if (status === 429 || status === 403 && j.motif === "essais") text = t("tropDEssais");
    else if (status === 405 || status === 403 && j.motif === "ferme") text = t("ferme");
    else if (status === 409) {
      poll();
      text = t("recharge") + (j.erreur ? " (" + j.erreur + ")" : "");
    } else if (status === 503 || !status) text = t("sansReponse");
    else text = t("refuse", j.erreur || String(status));
    form.answer.textContent = text;
    form.answer.className = status !== 202 ? "answer bad" : answer.bureau ? "answer desk" : "answer ok";
  }

  function post(form, route, body, done) {
    form.send.disabled = true;
    form.answer.className = "answer";
    form.answer.textContent = t("envoi");
    var status = 0;
    fetch(route, {
      method: "POST", cache: "no-store", headers: { "Content-Type": "application/json" },
      body: JSON.stringify(body)
    }).then(function (r) {
      status = r.status;
      return r.json().catch(function () { return null; });
    }).then(function (j) { say(form, status, j, done); }, function () { say(form, 0, null, done); })
      .then(function () { form.send.disabled = false; });
  }

  function codeOf(input, form) {
    var code = input.value.trim();
    if (/^[0-9]{4,6}$/.test(code)) return code;
    form.answer.className = "answer bad";
    form.answer.textContent = t("codeErrone");
    input.focus();
    return null;
  }

  function sendArrival() {
    if (!arrival.who.value) {
      arrival.who.focus();
      return;
    }
    var code = codeOf(arrival.code, arrival);
    if (code === null) return;
    post(arrival, "arrivee", { joueur: Number(arrival.who.value), code: code }, function (j) {
      if (j.bureau) return t("passezAuBureau");
      return j.confirme ? t("arriveeConfirmee") : t("arriveeSignalee");
    });
  }

  function sendScore() {
    var side = score.sides.filter(function (s) { return s.radio.checked; })[0];
    if (!side) {
      score.sides[0].radio.focus();
      return;
    }
    if (!score.text.value.trim()) {
      score.text.focus();
      return;
    }
    var code = codeOf(score.code, score);
    if (code === null) return;
    post(score, "resultat", {
      match: scoreMatch, vainqueur: Number(side.radio.value), score: score.text.value.trim(),
      code: code, version: version
    }, function (j) { return j.conflit ? t("conflit") : t("resultatPropose"); });
  }

  if (!display) {
    buildBanner();
    buildWrites();
    // The entrance poster's code opens the page on "Je suis arrivé".
    if (location.hash === "#arrivee") openArrival();
    window.addEventListener("hashchange", function () {
      if (location.hash === "#arrivee") openArrival();
    });
  }

  poll();
  connect();
  // A phone that slept lost its stream without a word: back on the page, it is opened
  // again and the board fetched.
  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState !== "visible") return;
    looked();
    connect();
    poll();
    keepAwake();
  });
})();
