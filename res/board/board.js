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

  // A match's lines as shown, in order: the one place their texts are composed (as
  // MatchLines in src/board/BoardHtml.cpp, which draws the page without a script). Each is
  // [class, text]; null stands for the two sides.
  function matchLines(m, form) {
    var lines = [];
    if (form === "now") lines.push(["when", t("enCoursDepuis", m.depuis)]);
    if (form === "next") lines.push(["when", m.pasAvant ? t("pasAvant", m.pasAvant) : t("horaireAVenir")]);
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
      return (n.pasAvant ? t("PasAvant", n.pasAvant) : t("HoraireAVenir")) + (n.court ? ", " + n.court : "");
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

  function drawPlayers(list) {
    list.replaceChildren();
    if (!board) return;
    var q = fold(search.value.trim());
    if (!q) {
      list.appendChild(el("li", "empty", t("tapez")));
      return;
    }
    var results = {};
    board.resultats.forEach(function (r) { results[r.id] = r; });
    var found = board.joueurs.filter(function (p) { return fold(p.nom).indexOf(q) >= 0; });
    if (!found.length) list.appendChild(el("li", "empty", t("aucunJoueur")));
    found.slice(0, 50).forEach(function (p) {
      var li = el("li", "player");
      li.appendChild(el("span", "name", p.nom));
      if (p.club) {
        li.appendChild(document.createTextNode(" "));
        li.appendChild(el("span", "club", p.club));
      }
      playerLines(p, results).forEach(function (line) { li.appendChild(el("p", line[0], line[1])); });
      list.appendChild(li);
    });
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
    document.title = t("titre");
    top.appendChild(el("h1", null, b.tournoi || t("titre")));
    var meta = [b.club, b.date].filter(Boolean);
    meta.push(t("misAJour", b.genere));
    top.appendChild(el("p", "meta", meta.join(" \u00b7 ")));
    frag.appendChild(top);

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
    main.replaceChildren(frag);
    if (hadFocus) search.focus();
    drawPlayers(list);
    seen = changed;
    if (display) paginate();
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

  poll();
  if (window.EventSource) {
    var events = new EventSource("events");
    events.addEventListener("board", function (e) {
      stopPolling();
      status.textContent = "";
      var b = null;
      try { b = JSON.parse(e.data); } catch (err) { /* the next event or poll redraws */ }
      // A public server announces a large board by its version alone: fetched (gzipped).
      if (b && !b.courts && b.snapshot) poll(); else if (b) render(b);
    });
    events.addEventListener("error", startPolling);
  } else {
    startPolling();
  }
})();
