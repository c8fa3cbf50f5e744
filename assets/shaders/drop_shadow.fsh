// The picture's silhouette as a faint, deep blue shadow.
precision highp float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    const vec4 shadow = vec4(0.0, 0.015, 0.05, 0.32);
    gl_FragColor = shadow * texture2D(u_texture, v_texCoord).a * v_color.a;
}
